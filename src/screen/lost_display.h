// A lost connection to the X server (the server ended, the session
// closed): Xlib then ends the process from inside whichever call found out,
// on whichever thread made it. The program's last words run first there:
// the only chance to keep what the user has not saved.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// `last_words` runs once, on the thread that found the connection lost
// (any other thread that finds it too waits); the process then ends with
// the status it returns. Call after the screen is set.
void on_lost_display(int (*last_words)());

}  // namespace kzx7
KZX7_PUBLIC_END

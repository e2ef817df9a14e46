// Leaving asked for from outside a program's frame loop: SIGTERM, SIGHUP,
// SIGINT, or the window's close button. The handlers only set a flag; each
// program's loop reads it where it reads Esc and leaves the same way, so
// whatever Esc keeps (the editor's recovery file) is kept on these ways out
// too. Nothing here draws, writes or allocates from a handler.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Installs the signal handlers and the close button callback. Call it after
// the screen is set: Allegro puts in signal handlers of its own while it
// starts, and these must replace them.
void install_quit_request_handlers();

// True once a signal or the close button asked the program to leave.
bool quit_requested();

// The signal that asked (SIGTERM, SIGHUP, SIGINT), 0 for the close button or
// when nothing asked.
int quit_signal();

// Asks to leave, as the close button does; clear_quit_request forgets it.
void request_quit();
void clear_quit_request();

}  // namespace kzx7
KZX7_PUBLIC_END

// The toolkit's start and stop, its animated cursor and the step that ends
// every frame by latching the left mouse button.
#pragma once

#include <allegro.h>

#include <atomic>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The cursor frame 0..5; written only by the timer routine, in one store.
extern std::atomic<int> cursorang;
// The left button as it was at the end of the previous frame: a press is
// fresh while this is false.
extern bool cursorpress;

// Starts the cursor timer (100 ms) and sets transparent text. Allegro's
// timer must be installed first.
void install_rere();
void destroy_rere();
void rotate_cursor();
// The current cursor frame, masked, with its top-left on the mouse.
void draw_cursor(BITMAP* target, BITMAP* skin);
// Ends a frame: draws the cursor and latches the left button.
void run_rere(BITMAP* target, BITMAP* skin);

}  // namespace kzx7
KZX7_PUBLIC_END

// How an owner gives controls of its own kinds (above 9) their drawing and
// behaviour: two plain function pointers that the toolkit calls for those
// kinds. Until the owner sets them, such controls draw and do nothing.
#pragma once

#include <allegro.h>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct GUI_object;

using GUI_user_draw = void (*)(const GUI_object& control, BITMAP* target, BITMAP* skin);
using GUI_user_run = void (*)(GUI_object& control);

// Either may be nullptr to go back to doing nothing.
void set_user_kind_hooks(GUI_user_draw draw, GUI_user_run run);

}  // namespace kzx7
KZX7_PUBLIC_END

/*
 * Holds the owner's two hooks, both null until set; a null hook makes its call do nothing.
 * draw_user_def passes the target before the skin to the hook.
 */
#include "gui/gui_user_kinds.h"

#include "gui/gui_object.h"

namespace kzx7 {

namespace {
GUI_user_draw user_draw = nullptr;
GUI_user_run user_run = nullptr;
}  // namespace

void set_user_kind_hooks(GUI_user_draw draw, GUI_user_run run) {
    user_draw = draw;
    user_run = run;
}

void GUI_object::draw_user_def(BITMAP* skin, BITMAP* target) const {
    if (user_draw) user_draw(*this, target, skin);
}

void GUI_object::run_user_def() {
    if (user_run) user_run(*this);
}

}  // namespace kzx7

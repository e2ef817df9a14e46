// The findings of the module's checks in the editor (the keys are
// editor_action::findings and next_finding). While F4 is held they
// are drawn over the grid as kzx7map's problems picture draws them (rings,
// hatching; topview/finding_marks.h) and listed at the bottom of the
// screen. Each press of F5 (with or without F4) moves the view to the
// next finding that names a cell, and the window title names it while the
// view stays there.
#pragma once

#include <string>
#include <vector>

#include "check/finding.h"
#include "check/reach.h"
#include "editor/editor_input.h"
#include "editor/editor_state.h"

struct BITMAP;

namespace kzx7 {

// Findings listed at most; a last line counts the rest.
constexpr int findings_listed = 8;

// The checks of the level as it stands with the world settings: the
// level's own findings, then those of play (`reach` receives the walk).
std::vector<level_finding> editor_findings(const level_document& d, int texture_total, reach_map& reach);

// One line for a finding: "error [12][3] object-in-wall: ...".
std::string finding_line(const level_finding& f);

// Draws the findings over the frame in `target`.
void draw_findings(const editor_state& s, BITMAP* target);

// F5, once per press: the view to the next finding with a cell.
void handle_next_finding_key(editor_view& view, const level_document& d, int texture_total, const editor_input& in);

// " - finding 2 of 5: ..." while the view stands where F5 put it, else "".
std::string finding_title(const editor_state& s);

}  // namespace kzx7

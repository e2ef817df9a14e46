// The problems of a loaded level, each on the line of the file where it
// stands: what breaks the level is an error, what is legal but likely a
// mistake is a warning.
#pragma once

#include <string>
#include <vector>

#include "check/finding_text.h"
#include "check/level_checks.h"
#include "file_finding.h"
#include "levelfile/load_report.h"
#include "model/level.h"

using namespace kzx7;

// Number fields that do not read back as written (exponent form, stray
// characters) and empty number fields.
std::vector<file_finding> check_numbers(const std::vector<field_seen>& fields);

// The loader's notes, as warnings; notes about number text are left to
// check_numbers, which says what the field reads as.
std::vector<file_finding> load_notes(const load_report& report);

// Why a level could not be loaded, as a finding ("load-failed"; a file that
// could not be read at all: "unreadable", line 0).
file_finding load_failure(const load_report& report);

// Everything above, the checks of the loaded level (check/level_checks.h)
// and the play checks (check/play_checks.h), each at the line of what it is
// about, ordered by line (problems on one line keep the order in which
// they were found). The report must hold the fields the loader read
// (load_level_file with keep_fields).
std::vector<file_finding> all_problems(const level& lvl, const level_settings& settings, const load_report& report,
                                       int textures_held);

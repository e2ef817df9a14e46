// Reads a level file, all or nothing: the whole file is read and checked
// into a scratch copy of the level, which replaces `lvl` and `settings`
// only when the file is complete and within the limits. Otherwise both
// stay exactly as they were and the report says on which line and why.
#pragma once

#include <iosfwd>
#include <string>

#include "levelfile/load_report.h"
#include "model/level.h"

load_report load_level(std::istream& in, level& lvl, level_settings& settings);
load_report load_level_file(const std::string& path, level& lvl, level_settings& settings);

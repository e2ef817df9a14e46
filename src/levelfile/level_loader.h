// Reads a level file, all or nothing: the whole file is read and checked
// into a scratch copy of the level, which replaces `lvl` and `settings`
// only when the file is complete and within the limits. Otherwise both
// stay exactly as they were and the report says on which line and why.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "levelfile/field_reader.h"
#include "levelfile/load_report.h"
#include "model/level.h"

// The most bytes the loader can take before the last record ends: every
// field at its reader's limit, separator included (about 80 KB).
constexpr std::size_t level_file_longest =
    str_field_limit + int_field_limit                               // name, header_value
    + 4 * int_field_limit + 2 * float_field_limit                   // the settings
    + grid_size * grid_size * 2 * int_field_limit                   // the cells
    + level_object_slots * (7 * float_field_limit + 5 * int_field_limit) + int_field_limit
    + nav_block_size * (5 * int_field_limit + 2 * float_field_limit) + int_field_limit;
// What is read of a level file at most. A complete level always ends
// within it, so whatever follows (the notice, or a gigabyte of junk) is
// never held; a file that reaches it fails on a field that is too long.
constexpr std::size_t level_file_read_limit = 128 * 1024;
static_assert(level_file_read_limit >= level_file_longest, "a complete level must fit the read limit");

load_report load_level(std::istream& in, level& lvl, level_settings& settings);
// Only a regular file is read (a FIFO, device, socket or directory is
// refused at once, without blocking), and at most level_file_read_limit
// bytes of it. A problem with the file itself is on line 0 and its
// message names the file. `bytes_read`, when given, receives what was read.
load_report load_level_file(const std::string& path, level& lvl, level_settings& settings,
                            std::string* bytes_read = nullptr);

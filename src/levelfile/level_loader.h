// Reads a level file, all or nothing: the whole file is read at once and
// checked into a scratch copy of the level, which replaces `lvl` and
// `settings` only when the file is complete and within the limits.
// Otherwise both stay exactly as they were and the report says on which
// line and why. Asked with `keep_fields`, the report also holds every
// field read, with its line and text.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include <kzx7/kzx7_export.h>
#include <kzx7/levelfile/level_file_layout.h>
#include <kzx7/levelfile/load_report.h>
#include <kzx7/model/level.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// What is read of a level file at most. A complete level always ends
// within it (level_file_layout.h: longest_level_file, about 80 KB), so
// whatever follows (the notice, or a gigabyte of junk) is never held; a
// file that reaches it fails on a field that is too long.
constexpr std::size_t level_file_read_limit = 128 * 1024;
static_assert(level_file_read_limit >= longest_level_file(), "a complete level must fit the read limit");

load_report load_level_text(std::string_view text, level& lvl, level_settings& settings, bool keep_fields = false);
load_report load_level(std::istream& in, level& lvl, level_settings& settings);
// Only a regular file is read (a FIFO, device, socket or directory is
// refused at once, without blocking), and at most level_file_read_limit
// bytes of it. A problem with the file itself is on line 0 and its
// message names the file.
load_report load_level_file(const std::string& path, level& lvl, level_settings& settings, bool keep_fields = false);

}  // namespace kzx7
KZX7_PUBLIC_END

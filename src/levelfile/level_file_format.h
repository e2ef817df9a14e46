// The level file "kzx7.map", in one page. The code works from the tables
// of level_file_layout.h, which say the same as data.
//
// A level is one text file of fields separated by "," and ended by "\n".
// No blanks, no quoting, no keywords: a field means what its place says.
//
//   line 1               name,header_value
//   line 2               topcolor,bottomcolor,moon_sun,ceiling_height,gravconst,skyboxtype
//                        (the table of level_settings.h, in its order)
//   lines 3..2502        height,code                     cell [x][y] is line 3 + 50x + y
//   line 2503            object_count                    0..100
//   object_count lines   pos.x,pos.y,pos.z,vel.x,vel.y,vel.z,factor,param,ival,amount,tex,kind
//   next line            nav_count                       0..50
//   nav_count lines      next0,next1,next2,next3,pos.x,pos.y,type
//   last                 a one-line notice, no "\n" after it, never read back
//
// So a file holds exactly 2504 + object_count + nav_count line feeds.
//
// Integers are plain decimal with "-" for negatives. Reals are printf's %g
// with 6 significant digits in the C locale, whatever the user's locale;
// object and navigation reals go through single precision first, the two
// setting reals are written from their doubles.
// The file is read whole, then field by field with the limits of the
// readers (field_reader.h): integers at most 9 characters, reals at most
// 29, text at most 99; reals in plain notation only (no exponent form), so
// values below 0.0001 (other than 0) or from 999999.5 up, infinities and
// NaNs do not read back. Nothing the editor
// makes is like that: cell numbers, 0, 1, 2 and the settings' defaults.
//
// Reading accepts a carriage return just before each line feed. A name of
// more than 39 characters is cut to 39. An object line sets home = pos;
// object fields not listed here, navigation pos.z, navigation entries from
// nav_count up and everything outside the level keep what they held.
#pragma once

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr const char* level_file_name = "kzx7.map";
constexpr const char* level_file_notice = "Level made with the KZX7 Level Editor";

constexpr int level_file_cell_lines = 2500;
// Line feeds that every file holds besides one per object and per point.
constexpr int level_file_fixed_lines = 2504;

}  // namespace kzx7
KZX7_PUBLIC_END

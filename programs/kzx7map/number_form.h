// How a number field of a level file is written, to tell whether it reads
// back as written.
#pragma once

#include <string>

#include "levelfile/field_seen.h"

using namespace kzx7;

enum class number_form {
    plain,     // "-12", "0.5", ".5", "3.": reads back as written
    empty,     // reads as 0
    exponent,  // "1e-05", "1.2E+06": the reader weighs "e" and "+" as digits
    other,     // anything else ("+5", "1 ", "0x10", "1.2.3", "5-3")
};
number_form classify_number(const std::string& text, field_type type);

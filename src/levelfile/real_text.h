// How the level file writes numbers: reals as printf's %g with 6
// significant digits in the C locale, integers in plain decimal. Neither
// depends on the process locale (a comma-decimal locale would otherwise
// write "2,5", which no reader takes back).
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Appends `value` as %g would in the C locale.
void append_real(std::string& out, double value);
// The same text on its own, for messages.
std::string real_text(double value);
// Object and navigation reals pass through single precision first. A
// value beyond the float range becomes an infinity (written "inf", which
// does not read back) rather than an undefined conversion.
double through_single(double value);
void append_int(std::string& out, int value);

}  // namespace kzx7
KZX7_PUBLIC_END

// How the level file writes reals: printf's %g with 6 significant digits.
#pragma once

#include <string>

// Appends `value` as %g.
void append_real(std::string& out, double value);
// Object and navigation reals pass through single precision first. A
// value beyond the float range becomes an infinity (written "inf", which
// does not read back) rather than an undefined conversion.
double through_single(double value);
void append_int(std::string& out, int value);

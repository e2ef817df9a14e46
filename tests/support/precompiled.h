// What nearly every test source includes, compiled once for all of them:
// GoogleTest and the standard headers the tests use most. Allegro is left
// out on purpose: its macros stay out of tests of graphics-free code.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A short human summary of a level: name, settings, walls by texture,
// objects by kind, navigation points and links.
#pragma once

#include <string>

#include "model/level.h"

using namespace kzx7;

std::string level_summary(const level& lvl, const level_settings& settings);

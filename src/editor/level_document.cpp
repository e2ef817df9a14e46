/*
 * Builds a new level's settings from the world globals, with moon_sun set to sun_texture.
 */
#include "editor/level_document.h"

#include "model/texture_numbers.h"
#include "model/world.h"

namespace kzx7 {

level_settings start_up_settings() {
    level_settings s = level_settings::from_globals();
    s.of(moon_sun) = sun_texture;
    return s;
}

}  // namespace kzx7

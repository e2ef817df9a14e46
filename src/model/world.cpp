/*
 * Defines each world setting with its compiled-in default. The six a level carries, topcolor
 * through gravconst, are overwritten whenever level_settings::apply_to_globals runs.
 */
#include "model/world.h"

namespace kzx7 {

int screen_x = 640;
int screen_y = 480;
int s_movelen = 4;
int max_steps = 500;
double s_step = 0.05;
int textsize = 100;
int spritesize = 100;
int topcolor = 10;
int bottomcolor = 0;
int moon_sun = 255;
int skyboxtype = 1;
double ceiling_height = 2.0;
double gravconst = 5.0;
bool sounds_on = true;
int killstowin = 100;
int style_of_play = 0;
double mousesensitive = 0.005;
int globalvolume = 200;
int triangleblocks = 0;
int text2d = 50;

}  // namespace kzx7

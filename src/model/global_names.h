// Optional: brings every name of the module (namespace kzx7) into the
// global namespace, for code written against the game's global names
// (vector, object, level, screen_x, sign ...). A program with names of its
// own like these leaves this header out and writes kzx7::vector, or brings
// in only the names it wants (using kzx7::level;).
#pragma once

namespace kzx7 {}
using namespace kzx7;

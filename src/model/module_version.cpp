/*
 * Returns the KZX7_VERSION string compiled into the library.
 */
#include "kzx7_version.h"

namespace kzx7 {

const char* version() { return KZX7_VERSION; }

}  // namespace kzx7

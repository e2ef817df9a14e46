#include "editor/level_document.h"

#include <sys/stat.h>

#include "model/texture_numbers.h"
#include "model/world.h"

namespace kzx7 {

level_settings start_up_settings() {
    level_settings s = level_settings::from_globals();
    s.of(moon_sun) = sun_texture;
    return s;
}

file_identity identity_of(const std::string& path) {
    struct stat st;
    file_identity id;
    if (stat(path.c_str(), &st) != 0) return id;
    id.known = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modified = st.st_mtim;
    return id;
}

}  // namespace kzx7

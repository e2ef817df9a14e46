/*
 * Picks a picture format from the file name's extension and writes the bitmap through Allegro's
 * savers. The bitmap goes into a temporary file beside the target, which is renamed over the
 * target only after the write succeeds. save_picture creates that file with mkstemp, gives it
 * ordinary permissions, writes it through write_as and renames it.
 */
#include "picture_file.h"

#include <allegro.h>
#include <loadpng.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool ends_with(const std::string& s, const std::string& tail) {
    // Strictly longer than the tail, so a name that is only ".png" gives unknown.
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int write_as(picture_format format, const char* path, BITMAP* picture, const RGB* palette) {
    switch (format) {
        case picture_format::png: return save_png(path, picture, palette);
        case picture_format::bmp: return save_bmp(path, picture, palette);
        case picture_format::pcx: return save_pcx(path, picture, palette);
        case picture_format::tga: return save_tga(path, picture, palette);
        // unknown gives -1, which save_picture takes as a failed write and removes the temporary
        // file.
        default: return -1;
    }
}

}  // namespace

picture_format picture_format_for(const std::string& path) {
    const std::string p = lower(path);
    if (ends_with(p, ".png")) return picture_format::png;
    if (ends_with(p, ".bmp")) return picture_format::bmp;
    if (ends_with(p, ".pcx")) return picture_format::pcx;
    if (ends_with(p, ".tga")) return picture_format::tga;
    return picture_format::unknown;
}

bool save_picture(const std::string& path, picture_format format, BITMAP* picture, const RGB* palette,
                  std::string& why) {
    // mkstemp replaces the six X's, so the temporary file sits in the target's own folder and the
    // rename stays on one file system.
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        why = std::string("cannot write beside it: ") + std::strerror(errno);
        return false;
    }
    // mkstemp makes the file private; a picture gets the usual permissions.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    const char* temp = name.data();
    if (write_as(format, temp, picture, palette) != 0) {
        std::remove(temp);
        why = "writing the picture failed";
        return false;
    }
    if (std::rename(temp, path.c_str()) != 0) {
        why = std::string("cannot replace it: ") + std::strerror(errno);
        std::remove(temp);
        return false;
    }
    return true;
}

#include "levelfile/level_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "levelfile/level_file_format.h"
#include "levelfile/object_text.h"
#include "levelfile/real_text.h"

std::string level_text(const level& lvl, const level_settings& st) {
    std::string out;
    out.reserve(16384 + lvl.object_count * 64 + lvl.nav_count * 40);
    out += lvl.name;
    out += ',';
    append_int(out, lvl.header_value);
    out += '\n';

    append_int(out, st.topcolor);
    out += ',';
    append_int(out, st.bottomcolor);
    out += ',';
    append_int(out, st.moon_sun);
    out += ',';
    append_real(out, st.ceiling_height);
    out += ',';
    append_real(out, st.gravconst);
    out += ',';
    append_int(out, st.skyboxtype);
    out += '\n';

    for (int x = 0; x < grid_size; x++)
        for (int y = 0; y < grid_size; y++) {
            append_int(out, lvl.grid[x][y].height);
            out += ',';
            append_int(out, lvl.grid[x][y].code);
            out += '\n';
        }

    // The counts are written as they are; slots are read only within the arrays.
    append_int(out, lvl.object_count);
    out += '\n';
    for (int i = 0; i < lvl.object_count && i < level_object_slots; i++) append_object_line(out, lvl.objects[i]);

    append_int(out, lvl.nav_count);
    out += '\n';
    for (int i = 0; i < lvl.nav_count && i < nav_block_size; i++) {
        const Nav_point& n = lvl.navs[i];
        for (int k = 0; k < 4; k++) {
            append_int(out, n.next[k]);
            out += ',';
        }
        append_real(out, through_single(n.pos.x));
        out += ',';
        append_real(out, through_single(n.pos.y));
        out += ',';
        append_int(out, n.type);
        out += '\n';
    }
    out += level_file_notice;
    return out;
}

namespace {

std::string errno_text(const char* what, const std::string& path, int err) {
    return std::string("cannot ") + what + " \"" + path + "\": " + std::strerror(err);
}

// The mode a new file gets: the old file's when there is one, else what
// creating it would give (0666 less the umask).
mode_t mode_for(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool write_all(int fd, const std::string& text) {
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

save_report save_level_file(const std::string& path, const level& lvl, const level_settings& settings) {
    const std::string text = level_text(lvl, settings);

    // A fresh temporary file in the same directory, so that the final
    // rename stays on one file system and replaces the old file in one step.
    std::string tmpl = path + ".XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) return {false, errno_text("create a temporary file for", path, errno)};
    const std::string tmp(name.data());

    auto give_up = [&](const char* what, int err) {
        close(fd);
        unlink(tmp.c_str());
        return save_report{false, errno_text(what, tmp, err)};
    };
    if (fchmod(fd, mode_for(path)) != 0) return give_up("set the mode of", errno);
    if (!write_all(fd, text)) return give_up("write", errno);
    if (fsync(fd) != 0) return give_up("flush", errno);
    if (close(fd) != 0) {
        const int err = errno;
        unlink(tmp.c_str());
        return {false, errno_text("close", tmp, err)};
    }
    if (rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        unlink(tmp.c_str());
        return {false, std::string("cannot replace \"") + path + "\": " + std::strerror(err)};
    }
    return {true, ""};
}

#include "fileio/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fileio/internal/link_target.h"

namespace kzx7 {

const char* file_kind_name(unsigned mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

int open_regular_file(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "the file name is empty";
        return -1;
    }
    // O_NONBLOCK makes opening a FIFO with no writer return at once; the
    // type is then checked on what was really opened, not on the name.
    link_target file;
    std::string refused;
    if (!file.open(path, O_RDONLY | O_NONBLOCK, refused)) {
        // A link planted by another user in a sticky folder is not followed,
        // as the system itself refuses it where it protects such links.
        error = file.refused() ? refused : "cannot open \"" + path + "\": " + std::strerror(file.open_error());
        return -1;
    }
    if (file.fd() < 0) {
        // A socket cannot be opened at all: name what is there instead.
        struct stat st;
        if (file.folder() >= 0 && fstatat(file.folder(), file.base().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            error = "\"" + path + "\" is " + file_kind_name(st.st_mode) + ", not a level or data file";
        else
            error = "cannot open \"" + path + "\": " + std::strerror(file.open_error());
        return -1;
    }
    if (!S_ISREG(file.status().st_mode)) {
        error = "\"" + path + "\" is " + file_kind_name(file.status().st_mode) + ", not a level or data file";
        return -1;
    }
    const int fd = file.release_fd();
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

file_identity identity_of_status(const struct stat& st) {
    file_identity id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<unsigned long long>(st.st_size);
    id.modified_seconds = st.st_mtim.tv_sec;
    id.modified_nanoseconds = st.st_mtim.tv_nsec;
    return id;
}

file_identity identity_of_descriptor(int fd) {
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return {};
    return identity_of_status(st);
}

file_read read_regular_file(const std::string& path, std::size_t limit) {
    file_read r;
    const int fd = open_regular_file(path, r.error);
    if (fd < 0) return r;
    // Read in blocks, never more than one byte past the limit: that byte
    // tells whether the file goes on.
    char block[65536];
    for (;;) {
        const std::size_t room = limit - r.bytes.size() + 1;
        const ssize_t n = read(fd, block, room < sizeof block ? room : sizeof block);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.error = "cannot read \"" + path + "\": " + std::strerror(errno);
            r.bytes.clear();
            close(fd);
            return r;
        }
        if (n == 0) break;
        r.bytes.append(block, static_cast<std::size_t>(n));
        if (r.bytes.size() > limit) {
            r.bytes.resize(limit);
            r.cut = true;
            break;
        }
    }
    r.identity = identity_of_descriptor(fd);
    r.rights = rights_of_descriptor(fd);
    close(fd);
    r.ok = true;
    return r;
}

}  // namespace kzx7

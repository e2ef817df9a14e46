#include "fileio/internal/link_target.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include "fileio/link_policy.h"

namespace kzx7 {

namespace {

constexpr int most_links = 40;  // as the system's own bound

// Whether the rule lets a link of this owner in this folder be followed.
bool link_allowed(int folder, const struct stat& link) {
    struct stat st;
    if (fstat(folder, &st) != 0) return false;
    const bool shared_sticky = (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH);
    return !shared_sticky || link.st_uid == geteuid() || link.st_uid == st.st_uid;
}

// Whether the folder is in the process file system, whose links name open
// files and processes rather than paths.
bool in_proc(int folder) {
    struct statfs fs;
    return fstatfs(folder, &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

// The text of the link open as `fd` (O_PATH | O_NOFOLLOW).
bool read_link(int fd, const struct stat& st, std::string& text) {
    text.assign(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = readlinkat(fd, "", &text[0], text.size());
    if (n < 0) return false;
    text.resize(static_cast<std::size_t>(n));
    return true;
}

}  // namespace

std::string link_target::path() const { return beside(dir_, base_); }

void link_target::close_all() {
    if (fd_ >= 0) close(fd_);
    if (folder_ >= 0) close(folder_);
    fd_ = folder_ = -1;
    open_error_ = 0;
    refused_ = false;
}

bool link_target::open(const std::string& path, int flags, std::string& error) {
    close_all();
    std::string target = path;
    for (int step = 0; step <= most_links; step++) {
        split_path(target, dir_, base_);
        if (folder_ >= 0) close(folder_);
        folder_ = ::open(dir_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ < 0) {
            open_error_ = errno;
            return true;
        }
        // A name that is a folder of its own ("dir/", ".", "..") is that folder.
        const char* name = base_.empty() ? "." : base_.c_str();
        fd_ = openat(folder_, name, flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd_ >= 0 && fstat(fd_, &status_) != 0) {
            open_error_ = errno;
            close(fd_);
            fd_ = -1;
            return true;
        }
        if (fd_ >= 0 && !S_ISLNK(status_.st_mode)) return true;
        if (fd_ < 0 && errno != ELOOP) {
            open_error_ = errno;
            return true;
        }
        // A link has the name: it is opened itself and decided on.
        int link = fd_;
        fd_ = -1;
        if (link < 0) link = openat(folder_, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
        struct stat st;
        if (link < 0 || fstat(link, &st) != 0) {
            open_error_ = errno;
            if (link >= 0) close(link);
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {  // swapped back meanwhile: look again
            close(link);
            continue;
        }
        if (in_proc(folder_)) {
            // /proc/self/fd/N and its kind name an open file, not a path to
            // walk: only the system can follow them, and no other user can
            // put them there.
            close(link);
            fd_ = openat(folder_, name, flags | O_CLOEXEC | O_NOCTTY);
            if (fd_ < 0 || fstat(fd_, &status_) != 0) {
                open_error_ = errno;
                if (fd_ >= 0) close(fd_);
                fd_ = -1;
            }
            return true;
        }
        if (!link_allowed(folder_, st)) {
            close(link);
            refused_ = true;
            open_error_ = EPERM;
            error = "refusing to follow the symbolic link \"" + target +
                    "\": it belongs to another user and lies in a sticky folder anyone may write to";
            return false;
        }
        std::string text;
        const bool read = read_link(link, st, text);
        const int err = errno;
        close(link);
        if (!read) {
            open_error_ = err;
            error = "cannot read the link \"" + target + "\": " + std::strerror(err);
            return false;
        }
        target = !text.empty() && text[0] != '/' ? beside(dir_, text) : text;
    }
    open_error_ = ELOOP;
    error = "cannot follow \"" + path + "\": " + std::strerror(ELOOP);
    return false;
}

}  // namespace kzx7

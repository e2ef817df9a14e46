/*
 * Makes, names, links and removes temporary files in one folder descriptor. open first tries an
 * unnamed O_TMPFILE file, and otherwise claims the first free temporary_name(n) with an exclusive
 * create. name_it, link_as and link_from add names with linkat, which never replaces a name. A
 * name held in name_ is removed by discard, which the destructor runs, unless forget_name cleared
 * it once the file was put in place.
 */
#include "fileio/internal/new_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "fileio/sibling_name.h"

namespace kzx7 {

namespace {

// Bounds every name search: once 100 names are taken, the search gives up with
// taken_names_message.
constexpr int name_tries = 100;

std::string taken_names_message(const std::string& shown) {
    return "cannot create a temporary file beside \"" + shown + "\": the names " + temporary_name(1) + " to " +
           temporary_name(name_tries) + " are all taken; temporary files left in its folder are in the way";
}

// write may take fewer bytes than asked, so the loop moves on by n. It retries after EINTR and
// stops on any other error, leaving errno set for the caller.
bool write_all(int fd, const char* p, std::size_t left) {
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A process that still runs (or that this process may not signal, which
// also means it runs).
bool process_alive(long pid) {
    // Zero, a negative pid or one that does not fit pid_t counts as not running, so kill never
    // targets a process group here.
    if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
    // Signal 0 only checks that the process exists; EPERM means it exists but may not be
    // signalled.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

std::string failure(const std::string& what, const std::string& path, int err) {
    return "cannot " + what + " \"" + path + "\": " + std::strerror(err);
}

bool new_file::open(int dir_fd, const std::string& shown, std::string& error) {
    discard();
    dir_fd_ = dir_fd;
    shown_ = shown;
#ifdef O_TMPFILE
    // O_TMPFILE makes a file with no name in the folder, so nothing is left behind if the process
    // dies before linking it.
    fd_ = openat(dir_fd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    // Only a file system without unnamed files falls through to a name.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = failure("create a temporary file beside", shown, errno);
        return false;
    }
#endif
    // Names are tried from 1 up; EEXIST moves on to the next name, and any other error stops at
    // once.
    for (int n = 1; n <= name_tries; n++) {
        const std::string name = temporary_name(n);
        // O_CREAT with O_EXCL fails on any existing name, a link included, so no earlier file is
        // ever opened.
        fd_ = openat(dir_fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd_ >= 0) {
            name_ = name;
            return true;
        }
        if (errno != EEXIST) {
            error = failure("create a temporary file beside", shown, errno);
            return false;
        }
    }
    error = taken_names_message(shown);
    return false;
}

bool new_file::write_and_flush(const std::string& bytes, std::string& error) {
    if (!write_all(fd_, bytes.data(), bytes.size())) {
        error = failure("write", shown_, errno);
        return false;
    }
    if (fsync(fd_) != 0) {
        error = failure("flush", shown_, errno);
        return false;
    }
    return true;
}

bool new_file::name_it(std::string& error) {
    // A file already named, by open's fallback or by link_from, keeps that name.
    if (!name_.empty()) return true;
    for (int n = 1; n <= name_tries; n++) {
        const std::string name = temporary_name(n);
        int err = 0;
        if (link_as(name, err)) {
            name_ = name;
            return true;
        }
        if (err != EEXIST) {
            error = failure("name the temporary file for", shown_, err);
            return false;
        }
    }
    error = taken_names_message(shown_);
    return false;
}

bool new_file::link_as(const std::string& final, int& err) {
    bool made;
    if (name_.empty()) {
        // An unnamed file is linked through its /proc/self/fd entry, which AT_SYMLINK_FOLLOW makes
        // linkat resolve to the open file.
        const std::string fd_path = "/proc/self/fd/" + std::to_string(fd_);
        made = linkat(AT_FDCWD, fd_path.c_str(), dir_fd_, final.c_str(), AT_SYMLINK_FOLLOW) == 0;
    } else {
        // A named file gets another hard link from its temporary name; an existing `final` makes
        // linkat fail with EEXIST.
        made = linkat(dir_fd_, name_.c_str(), dir_fd_, final.c_str(), 0) == 0;
    }
    err = made ? 0 : errno;
    return made;
}

bool new_file::link_from(int dir_fd, const std::string& existing, const std::string& shown, std::string& error,
                         int& err) {
    discard();
    dir_fd_ = dir_fd;
    shown_ = shown;
    for (int n = 1; n <= name_tries; n++) {
        const std::string name = temporary_name(n);
        // No descriptor is opened: fd_ stays -1, and only the name is held for discard to remove.
        if (linkat(dir_fd, existing.c_str(), dir_fd, name.c_str(), 0) == 0) {
            name_ = name;
            return true;
        }
        err = errno;
        if (err != EEXIST) {
            error = failure("make a second name for", shown, err);
            return false;
        }
    }
    // After name_tries taken names, err is EEXIST, so the caller can tell that no temporary name
    // was free.
    err = EEXIST;
    error = taken_names_message(shown);
    return false;
}

bool new_file::close_it(std::string& error) {
    if (fd_ < 0) return true;
    // close may report a failed write-back, so its result is kept. fd_ is cleared before the
    // check, so the descriptor is never closed twice.
    const int closed = close(fd_);
    fd_ = -1;
    if (closed != 0) {
        error = failure("write", shown_, errno);
        return false;
    }
    return true;
}

void new_file::discard() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    // Only a name this object holds is removed; an unnamed file disappears with its descriptor.
    if (!name_.empty()) unlinkat(dir_fd_, name_.c_str(), 0);
    name_.clear();
}

void remove_stale_temporaries(int dir_fd) {
    // A second descriptor is opened because closedir closes the one given to fdopendir; dir_fd
    // stays open for the caller.
    const int list_fd = openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (list_fd < 0) return;
    DIR* d = fdopendir(list_fd);
    if (!d) {
        close(list_fd);
        return;
    }
    const std::size_t start = std::strlen(temporary_name_start);
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, start, temporary_name_start) != 0) continue;
        const char* p = name.c_str() + start;
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(p, &end, 10);
        // Only the prefix, then decimal digits, then '-' qualifies: "12x" stops strtol at 'x' and
        // is skipped.
        if (end == p || *end != '-' || errno != 0) continue;
        if (pid == getpid() || process_alive(pid)) continue;
        struct stat st;
        // AT_SYMLINK_NOFOLLOW looks at a link itself, so a link with a temporary's name fails the
        // regular-file test and stays.
        if (fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) continue;
        unlinkat(dir_fd, name.c_str(), 0);
    }
    closedir(d);
}

}  // namespace kzx7

#include "fileio/safe_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "fileio/regular_file.h"

namespace {

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

std::string failure(const std::string& what, const std::string& path, int err) {
    return "cannot " + what + " " + quoted(path) + ": " + std::strerror(err);
}

void split_path(const std::string& path, std::string& dir, std::string& base) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir = ".";
        base = path;
    } else {
        dir = slash == 0 ? "/" : path.substr(0, slash);
        base = path.substr(slash + 1);
    }
}

std::string beside(const std::string& dir, const std::string& name) {
    if (dir == ".") return name;
    return dir == "/" ? "/" + name : dir + "/" + name;
}

bool write_all(int fd, const char* p, size_t left) {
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

// Reads up to `size` bytes, retrying short reads; the count read, or -1.
ssize_t read_full(int fd, char* p, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, p + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// Whether the open file holds exactly `bytes`, read in blocks from its start.
bool holds_bytes(int fd, const struct stat& st, const std::string& bytes, int& err) {
    err = 0;
    if (static_cast<unsigned long long>(st.st_size) != bytes.size()) return false;
    if (lseek(fd, 0, SEEK_SET) < 0) {
        err = errno;
        return false;
    }
    char block[65536];
    size_t at = 0;
    for (;;) {
        const ssize_t n = read_full(fd, block, sizeof block);
        if (n < 0) {
            err = errno;
            return false;
        }
        if (n == 0) return at == bytes.size();
        if (at + static_cast<size_t>(n) > bytes.size() || std::memcmp(block, bytes.data() + at, n) != 0) return false;
        at += static_cast<size_t>(n);
    }
}

bool copy_all(int from, int to, int& err) {
    if (lseek(from, 0, SEEK_SET) < 0) {
        err = errno;
        return false;
    }
    char block[65536];
    for (;;) {
        const ssize_t n = read_full(from, block, sizeof block);
        if (n < 0 || (n > 0 && !write_all(to, block, static_cast<size_t>(n)))) {
            err = errno;
            return false;
        }
        if (n == 0) return true;
    }
}

// Gives a new file the owner, group and permission bits of `like`, as far
// as the process may: chown first, since it clears set-user-ID bits.
void take_rights(int fd, const struct stat& like) {
    if (fchown(fd, like.st_uid, like.st_gid) != 0) {
        const int ignored = fchown(fd, static_cast<uid_t>(-1), like.st_gid);
        (void)ignored;
    }
    fchmod(fd, like.st_mode & 07777);
}

void sync_folder(const std::string& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A process that still runs (or that this process may not signal, which
// also means it runs).
bool process_alive(long pid) {
    if (pid <= 0 || pid != static_cast<pid_t>(pid)) return false;
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes the named temporaries of `base` in `dir` that a process killed
// while writing them left behind.
void remove_stale_temporaries(const std::string& dir, const std::string& base) {
    const std::string prefix = base + ".saving-";
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const char* p = name.c_str() + prefix.size();
        char* end = nullptr;
        errno = 0;
        const long pid = std::strtol(p, &end, 10);
        if (end == p || *end != '-' || errno != 0) continue;
        if (pid == getpid() || process_alive(pid)) continue;
        unlinkat(dirfd(d), name.c_str(), 0);
    }
    closedir(d);
}

// A file being written beside the target: unnamed while the file system
// allows it, named NAME.saving-PID-N otherwise. `name` stays empty until
// the file has a name.
struct new_file {
    int fd = -1;
    std::string name;
    bool unnamed = false;

    ~new_file() { discard(); }
    void discard() {
        if (fd >= 0) close(fd);
        fd = -1;
        if (!name.empty()) unlink(name.c_str());
        name.clear();
    }
};

std::string next_temporary_name(const std::string& dir, const std::string& base) {
    static unsigned counter = 0;
    return beside(dir, base + ".saving-" + std::to_string(getpid()) + "-" + std::to_string(++counter));
}

bool open_new_file(new_file& f, const std::string& dir, const std::string& base, std::string& error) {
    const std::string target = beside(dir, base);
#ifdef O_TMPFILE
    f.fd = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (f.fd >= 0) {
        f.unnamed = true;
        return true;
    }
    // Only a file system without unnamed files falls through to a name.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        error = failure("create a temporary file beside", target, errno);
        return false;
    }
#endif
    for (int tries = 0; tries < 100; tries++) {
        const std::string name = next_temporary_name(dir, base);
        f.fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (f.fd >= 0) {
            f.name = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    error = failure("create a temporary file beside", target, errno);
    return false;
}

bool flush(new_file& f, const std::string& final_name, std::string& error) {
    if (fsync(f.fd) == 0) return true;
    error = failure("flush", final_name, errno);
    return false;
}

// Puts the flushed new file at `final_name`, replacing what is there. An
// unnamed file gets a temporary name first: a name that exists cannot be
// linked over.
bool put_in_place(new_file& f, const std::string& dir, const std::string& base, const std::string& final_name,
                  std::string& error) {
    if (f.unnamed) {
        const std::string fd_path = "/proc/self/fd/" + std::to_string(f.fd);
        for (int tries = 0; tries < 100 && f.name.empty(); tries++) {
            const std::string name = next_temporary_name(dir, base);
            if (linkat(AT_FDCWD, fd_path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                f.name = name;
            else if (errno != EEXIST) {
                error = failure("name the temporary file for", final_name, errno);
                return false;
            }
        }
    }
    const int closed = close(f.fd);
    f.fd = -1;
    if (closed != 0) {
        error = failure("write", final_name, errno);
        return false;
    }
    if (rename(f.name.c_str(), final_name.c_str()) != 0) {
        error = failure("replace", final_name, errno);
        return false;
    }
    f.name.clear();
    return true;
}

// NAME.bak1 gets the old bytes, after the older backups moved up one.
bool make_backup(int old_fd, const struct stat& old_st, const std::string& dir, const std::string& base,
                 int backups, std::string& made, std::string& error) {
    const std::string first = beside(dir, base + ".bak1");
    new_file f;
    if (!open_new_file(f, dir, base, error)) {
        error = "no backup made, so nothing was replaced: " + error;
        return false;
    }
    take_rights(f.fd, old_st);
    int err = 0;
    if (!copy_all(old_fd, f.fd, err)) {
        error = "no backup made, so nothing was replaced: " + failure("write", first, err);
        return false;
    }
    if (!flush(f, first, error)) {
        error = "no backup made, so nothing was replaced: " + error;
        return false;
    }
    for (int k = backups - 1; k >= 1; k--) {
        const std::string from = beside(dir, base + ".bak" + std::to_string(k));
        const std::string to = beside(dir, base + ".bak" + std::to_string(k + 1));
        if (rename(from.c_str(), to.c_str()) != 0 && errno != ENOENT) {
            error = "no backup made, so nothing was replaced: " + failure("move", from, errno);
            return false;
        }
    }
    if (!put_in_place(f, dir, base, first, error)) {
        error = "no backup made, so nothing was replaced: " + error;
        return false;
    }
    made = first;
    return true;
}

// Rewrites a file with several names in place. Its size is reserved
// before the first byte changes, so that a full disk fails it cleanly.
bool rewrite_in_place(int fd, const struct stat& st, const std::string& bytes, const std::string& target,
                      std::string& error) {
    if (bytes.size() > static_cast<unsigned long long>(st.st_size)) {
        const int err = posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
        if (err != 0) {
            const int kept = ftruncate(fd, st.st_size);
            (void)kept;
            error = failure("write", target, err);
            return false;
        }
    }
    if (lseek(fd, 0, SEEK_SET) < 0 || !write_all(fd, bytes.data(), bytes.size()) ||
        ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 || fsync(fd) != 0) {
        error = failure("write", target, errno) + " (the file may be damaged; its backup keeps the old bytes)";
        return false;
    }
    return true;
}

struct open_fd {
    int fd = -1;
    ~open_fd() {
        if (fd >= 0) close(fd);
    }
};

}  // namespace

bool follow_links(const std::string& path, std::string& target, std::string& error) {
    target = path;
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::string link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
        const ssize_t n = readlink(target.c_str(), &link[0], link.size());
        if (n < 0) {
            error = failure("read the link", target, errno);
            return false;
        }
        link.resize(static_cast<size_t>(n));
        if (!link.empty() && link[0] != '/') {
            std::string dir, base;
            split_path(target, dir, base);
            link = beside(dir, link);
        }
        target = link;
    }
    error = failure("follow", path, ELOOP);
    return false;
}

std::string temporary_prefix(const std::string& target) {
    std::string dir, base;
    split_path(target, dir, base);
    return base + ".saving-";
}

replace_report replace_file_contents(const std::string& path, const std::string& bytes,
                                     const replace_options& options) {
    replace_report r;
    if (path.empty()) {
        r.message = "the file name is empty";
        return r;
    }
    std::string target;
    if (!follow_links(path, target, r.message)) return r;
    std::string dir, base;
    split_path(target, dir, base);
    if (base.empty()) {
        r.message = failure("write", path, EISDIR);
        return r;
    }

    struct stat st;
    const bool exists = lstat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        r.message = failure("write", target, errno);
        return r;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        r.message = quoted(target) + " is " + file_kind_name(st.st_mode) + ", not a regular file; not replaced";
        return r;
    }

    remove_stale_temporaries(dir, base);
    open_fd writable, readable;
    if (exists) {
        // The rights a truncating open would check, without truncating.
        writable.fd = open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (writable.fd < 0) {
            r.message = failure("write", target, errno);
            return r;
        }
        readable.fd = open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (readable.fd < 0 || fstat(readable.fd, &st) != 0) {
            r.message = failure("read the old contents of", target, errno);
            return r;
        }
        if (!S_ISREG(st.st_mode)) {
            r.message = quoted(target) + " is " + file_kind_name(st.st_mode) + ", not a regular file; not replaced";
            return r;
        }
        int err = 0;
        if (holds_bytes(readable.fd, st, bytes, err)) {
            r.ok = true;
            return r;
        }
        if (err != 0) {
            r.message = failure("read the old contents of", target, err);
            return r;
        }
    }

    const bool backup = exists && options.backups > 0;
    if (exists && st.st_nlink > 1) {
        if (backup && !make_backup(readable.fd, st, dir, base, options.backups, r.backup, r.message)) return r;
        if (!rewrite_in_place(writable.fd, st, bytes, target, r.message)) return r;
        r.ok = r.written = true;
        return r;
    }

    // The new file is whole on disk before the backups move: a save that
    // fails for want of space leaves them as they were.
    new_file f;
    if (!open_new_file(f, dir, base, r.message)) return r;
    if (exists) take_rights(f.fd, st);
    if (!write_all(f.fd, bytes.data(), bytes.size())) {
        r.message = failure("write", target, errno);
        return r;
    }
    if (!flush(f, target, r.message)) return r;
    if (backup && !make_backup(readable.fd, st, dir, base, options.backups, r.backup, r.message)) return r;
    if (!put_in_place(f, dir, base, target, r.message)) return r;
    sync_folder(dir);
    r.ok = r.written = true;
    return r;
}

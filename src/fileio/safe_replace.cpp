#include "fileio/safe_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fileio/internal/give_rights.h"
#include "fileio/internal/link_target.h"
#include "fileio/internal/new_file.h"
#include "fileio/regular_file.h"
#include "fileio/sibling_name.h"

namespace kzx7 {

namespace {

struct open_fd {
    int fd = -1;
    open_fd() = default;
    explicit open_fd(int f) : fd(f) {}
    open_fd(const open_fd&) = delete;
    open_fd& operator=(const open_fd&) = delete;
    ~open_fd() {
        if (fd >= 0) close(fd);
    }
};

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

bool write_all_at(int fd, const char* p, size_t left, off_t at) {
    while (left > 0) {
        const ssize_t n = pwrite(fd, p, left, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        at += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Reads up to `size` bytes at `at`, retrying short reads; the count read, or -1.
ssize_t read_full_at(int fd, char* p, size_t size, off_t at) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = pread(fd, p + got, size - got, at + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

// Whether the open file holds exactly `bytes`, read in blocks.
bool holds_bytes(int fd, const struct stat& st, const std::string& bytes, int& err) {
    err = 0;
    if (static_cast<unsigned long long>(st.st_size) != bytes.size()) return false;
    char block[65536];
    size_t at = 0;
    for (;;) {
        const ssize_t n = read_full_at(fd, block, sizeof block, static_cast<off_t>(at));
        if (n < 0) {
            err = errno;
            return false;
        }
        if (n == 0) return at == bytes.size();
        if (at + static_cast<size_t>(n) > bytes.size() || std::memcmp(block, bytes.data() + at, n) != 0) return false;
        at += static_cast<size_t>(n);
    }
}

// Copies the first `size` bytes of `from` into `to` (which ends up that
// long), skipping the holes of a sparse file so that the copy takes no
// more disk than the original.
bool copy_keeping_holes(int from, int to, off_t size, int& err) {
    char block[65536];
    off_t at = 0;
    while (at < size) {
        off_t data = lseek(from, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // only a hole is left
        if (data < 0) data = at;                // no hole finding here: copy all
        off_t hole = lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size) hole = size;
        for (off_t p = data; p < hole;) {
            const size_t want = static_cast<size_t>(std::min<off_t>(hole - p, sizeof block));
            const ssize_t n = read_full_at(from, block, want, p);
            if (n < 0 || (n > 0 && !write_all_at(to, block, static_cast<size_t>(n), p))) {
                err = errno;
                return false;
            }
            if (n == 0) break;
            p += n;
        }
        at = hole;
    }
    if (ftruncate(to, size) != 0) {
        err = errno;
        return false;
    }
    return true;
}

bool exists_at(int dir_fd, const std::string& name) {
    struct stat st;
    return fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Renames without replacing anything that has the new name.
int rename_no_replace(int dir_fd, const std::string& from, const std::string& to) {
    if (renameat2(dir_fd, from.c_str(), dir_fd, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without RENAME_NOREPLACE: the name was checked free.
    if (exists_at(dir_fd, to)) return EEXIST;
    return renameat(dir_fd, from.c_str(), dir_fd, to.c_str()) == 0 ? 0 : errno;
}

// The backups moving up one, every move remembered so that a replacement
// that fails can put them all back.
class backup_rotation {
public:
    backup_rotation(int dir_fd, std::string dir) : dir_fd_(dir_fd), dir_(std::move(dir)) {}
    ~backup_rotation() {
        if (!finished_) undo();
    }

    // `names[k - 1]` is NAME.bakK; `old_bytes` (a temporary name) becomes
    // NAME.bak1. The backups move up only as far as the first free name: a
    // save cut short between two moves leaves one name free, and the next
    // save fills it, so every backup stays and they stay in order.
    bool move_up(const std::vector<std::string>& names, const std::string& old_bytes, std::string& error) {
        size_t free_name = 0;
        while (free_name < names.size() && exists_at(dir_fd_, names[free_name])) free_name++;
        if (free_name == names.size()) {
            free_name = names.size() - 1;
            // The oldest is dropped only once the replacement is done.
            for (int n = 1; n <= 100 && dropped_.empty(); n++) {
                const std::string name = temporary_name(1000 + n);
                const int err = rename_no_replace(dir_fd_, names.back(), name);
                if (err == 0)
                    dropped_ = name, moves_.push_back({names.back(), name});
                else if (err != EEXIST)
                    return fail(names.back(), name, err, error);
            }
            if (dropped_.empty()) return fail(names.back(), temporary_name(1100), EEXIST, error);
        }
        for (size_t k = free_name; k >= 1; k--)
            if (!move(names[k - 1], names[k], error)) return false;
        return move(old_bytes, names[0], error);
    }

    // The replacement is done: the oldest backup goes.
    void finish() {
        finished_ = true;
        if (!dropped_.empty()) unlinkat(dir_fd_, dropped_.c_str(), 0);
    }

    // Every move undone, the last first.
    void undo() {
        for (auto m = moves_.rbegin(); m != moves_.rend(); ++m)
            renameat(dir_fd_, m->second.c_str(), dir_fd_, m->first.c_str());
        moves_.clear();
        dropped_.clear();
        finished_ = true;
    }

private:
    bool move(const std::string& from, const std::string& to, std::string& error) {
        const int err = rename_no_replace(dir_fd_, from, to);
        if (err != 0) return fail(from, to, err, error);
        moves_.push_back({from, to});
        return true;
    }
    bool fail(const std::string& from, const std::string& to, int err, std::string& error) {
        error = "cannot move the backup " + quoted(beside(dir_, from)) + " to " + quoted(beside(dir_, to)) + ": " +
                std::strerror(err) + "; nothing was replaced";
        undo();
        return false;
    }

    int dir_fd_;
    std::string dir_;
    std::vector<std::pair<std::string, std::string>> moves_;
    std::string dropped_;
    bool finished_ = false;
};

// Why a backup name cannot be moved or dropped by this save ("" when it
// can): only a regular file of this user, or of the owner of the file
// saved, is ever moved or removed.
std::string backup_name_problem(int dir_fd, const std::string& dir, const std::string& name, uid_t file_owner) {
    struct stat st;
    if (fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return "";
        return failure("look at the backup", beside(dir, name), errno);
    }
    const std::string path = quoted(beside(dir, name));
    if (S_ISLNK(st.st_mode))
        return path + " is a symbolic link, not a backup; nothing was replaced (move it away to save)";
    if (!S_ISREG(st.st_mode))
        return path + " is " + file_kind_name(st.st_mode) +
               ", not a backup; nothing was replaced (move it away to save)";
    if (st.st_uid != geteuid() && st.st_uid != file_owner)
        return path + " belongs to another user, so it is not replaced as a backup; nothing was replaced";
    return "";
}

// The old bytes under a temporary name: the old file itself, given a
// second name, when it has one name; else a copy with the old rights.
bool keep_old_bytes(int dir_fd, const std::string& base, const std::string& target, int old_fd, const struct stat& st,
                    new_file& old_bytes, std::string& error) {
    const std::string shown = target + ".bak1";
    if (st.st_nlink == 1) {
        int err = 0;
        if (old_bytes.link_from(dir_fd, base, shown, error, err)) {
            struct stat linked;
            // The name may have been given to another file meanwhile.
            if (fstatat(dir_fd, old_bytes.name().c_str(), &linked, AT_SYMLINK_NOFOLLOW) == 0 &&
                linked.st_ino == st.st_ino && linked.st_dev == st.st_dev)
                return true;
            error = quoted(target) + " changed while it was being saved; nothing was replaced";
            return false;
        }
        if (err == EEXIST) return false;
        // A file system without hard links, or one refused: a copy.
    }
    if (!old_bytes.open(dir_fd, shown, error)) return false;
    give_rights_of(old_bytes.fd(), old_fd, st, true);
    int err = 0;
    if (!copy_keeping_holes(old_fd, old_bytes.fd(), st.st_size, err)) {
        error = failure("write", shown, err);
        return false;
    }
    if (fsync(old_bytes.fd()) != 0) {
        error = failure("flush", shown, errno);
        return false;
    }
    return old_bytes.name_it(error);
}

// Rewrites a file with several names in place, its new size reserved
// first. When writing fails midway, the old bytes are put back from
// `old_bytes` (-1: none); false with `error` either way.
bool rewrite_in_place(int fd, const std::string& bytes, const std::string& target, int old_bytes, off_t old_size,
                      bool& restored, std::string& error) {
    restored = false;
    if (lseek(fd, 0, SEEK_SET) >= 0 && write_all_at(fd, bytes.data(), bytes.size(), 0) &&
        ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0)
        return true;
    error = failure("write", target, errno);
    int err = 0;
    if (old_bytes >= 0 && copy_keeping_holes(old_bytes, fd, old_size, err) && fsync(fd) == 0) {
        restored = true;
        error += "; its old bytes were put back";
    } else {
        error += " (the file may be damaged; its backup keeps the old bytes)";
    }
    return false;
}

// What a replacement finds and may do, decided before anything changes:
// the file the path finally names, its folder, the file open for reading
// and for writing when it exists, and the backup names it may move.
struct replace_plan {
    std::string target, dir, base;
    open_fd folder;
    bool exists = false;
    struct stat st {};
    open_fd writable, readable;
    bool backup = false;
    std::vector<std::string> backup_names;
};

// Follows the path to the file it names and finds out what is there and
// what this save may do. False with `r.message` when it must not go on, or
// with `r.ok` when the file already holds the bytes.
bool plan_replacement(const std::string& path, const std::string& bytes, const replace_options& options,
                      replace_plan& p, replace_report& r) {
    if (path.empty()) {
        r.message = "the file name is empty";
        return false;
    }
    // Each link is decided on the link that was opened (link_target.h).
    link_target named;
    if (!named.open(path, O_PATH, r.message)) return false;
    p.target = named.path();
    p.dir = named.dir();
    p.base = named.base();
    if (p.base.empty() || p.base == "." || p.base == "..") {
        r.message = failure("write", path, EISDIR);
        return false;
    }
    p.folder.fd = named.folder() >= 0 ? openat(named.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (p.folder.fd < 0) {
        const int err = named.folder() >= 0 ? errno : named.open_error();
        r.message = failure("create a temporary file beside", p.target, err);
        return false;
    }

    // From here on every name is looked up in that folder, never through a link.
    struct stat& st = p.st;
    p.exists = fstatat(p.folder.fd, p.base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!p.exists && errno != ENOENT) {
        r.message = failure("write", p.target, errno);
        return false;
    }
    const struct stat& reached = named.status();
    if (p.exists && S_ISLNK(st.st_mode)) {
        r.message = quoted(p.target) + " became a symbolic link while it was being saved; not replaced";
        return false;
    }
    if (p.exists && named.fd() >= 0 && (reached.st_ino != st.st_ino || reached.st_dev != st.st_dev)) {
        r.message = quoted(p.target) + " changed while it was being saved; not replaced";
        return false;
    }
    if (p.exists && !S_ISREG(st.st_mode)) {
        r.message = quoted(p.target) + " is " + file_kind_name(st.st_mode) + ", not a regular file; not replaced";
        return false;
    }

    remove_stale_temporaries(p.folder.fd);
    if (p.exists) {
        // The rights a truncating open would check, without truncating.
        const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
        p.writable.fd = openat(p.folder.fd, p.base.c_str(), O_WRONLY | flags);
        if (p.writable.fd < 0) {
            r.message = failure("write", p.target, errno);
            return false;
        }
        p.readable.fd = openat(p.folder.fd, p.base.c_str(), O_RDONLY | flags);
        struct stat w;
        if (p.readable.fd < 0 || fstat(p.readable.fd, &st) != 0 || fstat(p.writable.fd, &w) != 0) {
            r.message = failure("read the old contents of", p.target, errno);
            return false;
        }
        if (!S_ISREG(st.st_mode) || w.st_ino != st.st_ino || w.st_dev != st.st_dev) {
            r.message = quoted(p.target) + " changed while it was being saved; not replaced";
            return false;
        }
        int err = 0;
        if (holds_bytes(p.readable.fd, st, bytes, err)) {
            r.ok = true;
            r.identity = identity_of_descriptor(p.readable.fd);
            r.rights = rights_of_descriptor(p.readable.fd);
            return false;
        }
        if (err != 0) {
            r.message = failure("read the old contents of", p.target, err);
            return false;
        }
    }

    p.backup = p.exists && options.backups > 0;
    if (p.backup) {
        const long name_max = fpathconf(p.folder.fd, _PC_NAME_MAX);
        for (int k = 1; k <= options.backups; k++) {
            p.backup_names.push_back(sibling_name(p.base, ".bak" + std::to_string(k), name_max));
            r.message = backup_name_problem(p.folder.fd, p.dir, p.backup_names.back(), st.st_uid);
            if (!r.message.empty()) return false;
        }
    }

    // A save cut short just before its last step leaves NAME.bak1 as a
    // second name of the file itself. That name is no user's link (a
    // rewrite in place would change the backup with the file): it goes,
    // losing nothing, and the bytes become NAME.bak1 again below.
    if (p.backup && st.st_nlink > 1) {
        for (const std::string& name : p.backup_names) {
            struct stat b;
            if (fstatat(p.folder.fd, name.c_str(), &b, AT_SYMLINK_NOFOLLOW) != 0 || b.st_ino != st.st_ino ||
                b.st_dev != st.st_dev)
                continue;
            if (unlinkat(p.folder.fd, name.c_str(), 0) != 0) {
                r.message = failure("remove", beside(p.dir, name), errno) +
                            ", a second name of the file left by a save cut short; nothing was replaced";
                return false;
            }
        }
        if (fstat(p.readable.fd, &st) != 0) {
            r.message = failure("read the old contents of", p.target, errno);
            return false;
        }
    }

    // A sticky folder lets only the file's owner, its own owner and root
    // put another file at a name: found out now, before anything moves.
    struct stat folder_st;
    if (p.exists && st.st_nlink == 1 && fstat(p.folder.fd, &folder_st) == 0 && (folder_st.st_mode & S_ISVTX) &&
        geteuid() != 0 && geteuid() != st.st_uid && geteuid() != folder_st.st_uid) {
        r.message = failure("replace", p.target, EPERM) +
                    " (in a sticky folder only the file's owner or the folder's may replace it); nothing was changed";
        return false;
    }
    return true;
}

// The old bytes kept under a temporary name before anything moves; false
// with `r.message` when no backup could be made.
bool keep_old_bytes_of(replace_plan& p, new_file& old_bytes, replace_report& r) {
    if (!p.backup || keep_old_bytes(p.folder.fd, p.base, p.target, p.readable.fd, p.st, old_bytes, r.message))
        return true;
    r.message = "no backup made, so nothing was replaced: " + r.message;
    return false;
}

// A file with several names: every name must keep showing the same file,
// so it is rewritten in place, its new size reserved before the backups
// move or a byte changes.
bool rewrite_every_name(replace_plan& p, const std::string& bytes, backup_rotation& rotation, new_file& old_bytes,
                        replace_report& r) {
    if (!keep_old_bytes_of(p, old_bytes, r)) return false;
    if (bytes.size() > static_cast<unsigned long long>(p.st.st_size)) {
        const int err = posix_fallocate(p.writable.fd, 0, static_cast<off_t>(bytes.size()));
        if (err != 0) {
            const int kept = ftruncate(p.writable.fd, p.st.st_size);
            (void)kept;
            r.message = failure("write", p.target, err);
            return false;
        }
    }
    if (p.backup && !rotation.move_up(p.backup_names, old_bytes.name(), r.message)) return false;
    bool restored = false;
    const int old_fd = p.backup ? old_bytes.fd() : -1;
    if (!rewrite_in_place(p.writable.fd, bytes, p.target, old_fd, p.st.st_size, restored, r.message)) {
        if (restored) return false;  // the rotation is undone
        rotation.finish();
        old_bytes.forget_name();
        return false;
    }
    r.identity = identity_of_descriptor(p.writable.fd);
    r.rights = rights_of_descriptor(p.writable.fd);
    return true;
}

// A file with one name (or none yet): the bytes go to a new file, flushed,
// then renamed over the old one.
bool replace_by_rename(replace_plan& p, const std::string& bytes, backup_rotation& rotation, new_file& old_bytes,
                       replace_report& r) {
    new_file f;
    if (!f.open(p.folder.fd, p.target, r.message)) return false;
    if (p.exists) give_rights_of(f.fd(), p.readable.fd, p.st, true);
    r.identity = identity_of_descriptor(f.fd());
    r.rights = rights_of_descriptor(f.fd());
    if (!f.write_and_flush(bytes, r.message) || !f.name_it(r.message)) return false;
    r.identity = identity_of_descriptor(f.fd());
    if (!f.close_it(r.message)) return false;
    if (!keep_old_bytes_of(p, old_bytes, r)) return false;
    if (p.backup && !rotation.move_up(p.backup_names, old_bytes.name(), r.message)) return false;
    if (renameat(p.folder.fd, f.name().c_str(), p.folder.fd, p.base.c_str()) != 0) {
        r.message = failure("replace", p.target, errno) +
                    (p.backup ? "; the file and its backups are as they were" : "; the file is as it was");
        return false;  // the rotation is undone, the temporary removed
    }
    f.forget_name();
    return true;
}

}  // namespace

replace_report replace_file_contents(const std::string& path, const std::string& bytes,
                                     const replace_options& options) {
    replace_report r;
    replace_plan p;
    if (!plan_replacement(path, bytes, options, p, r)) return r;
    new_file old_bytes;
    backup_rotation rotation(p.folder.fd, p.dir);
    const bool several_names = p.exists && p.st.st_nlink > 1;
    if (!(several_names ? rewrite_every_name : replace_by_rename)(p, bytes, rotation, old_bytes, r)) {
        r.identity = {};
        r.rights = {};
        return r;
    }
    rotation.finish();
    if (p.backup) {
        old_bytes.forget_name();
        r.backup = beside(p.dir, p.backup_names[0]);
    }
    r.written = true;
    // The new name is on disk only once its folder is: a folder that cannot
    // be flushed fails the save, even though the new file is in place.
    if (fsync(p.folder.fd) != 0) {
        r.message = failure("flush the folder of", p.target, errno) +
                    ": the new file is in place but may not survive a crash";
        return r;
    }
    r.ok = true;
    return r;
}

}  // namespace kzx7

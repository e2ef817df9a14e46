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

#include "fileio/internal/file_rights.h"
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

}  // namespace

std::string temporary_prefix(const std::string&) { return temporary_name_start; }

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
    if (base.empty() || base == "." || base == "..") {
        r.message = failure("write", path, EISDIR);
        return r;
    }
    const open_fd folder(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd < 0) {
        r.message = failure("create a temporary file beside", target, errno);
        return r;
    }

    // From here on every name is looked up in that folder, never through a link.
    struct stat st;
    const bool exists = fstatat(folder.fd, base.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) {
        r.message = failure("write", target, errno);
        return r;
    }
    if (exists && S_ISLNK(st.st_mode)) {
        r.message = quoted(target) + " became a symbolic link while it was being saved; not replaced";
        return r;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        r.message = quoted(target) + " is " + file_kind_name(st.st_mode) + ", not a regular file; not replaced";
        return r;
    }

    remove_stale_temporaries(folder.fd);
    open_fd writable, readable;
    if (exists) {
        // The rights a truncating open would check, without truncating.
        const int flags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW;
        writable.fd = openat(folder.fd, base.c_str(), O_WRONLY | flags);
        if (writable.fd < 0) {
            r.message = failure("write", target, errno);
            return r;
        }
        readable.fd = openat(folder.fd, base.c_str(), O_RDONLY | flags);
        struct stat w;
        if (readable.fd < 0 || fstat(readable.fd, &st) != 0 || fstat(writable.fd, &w) != 0) {
            r.message = failure("read the old contents of", target, errno);
            return r;
        }
        if (!S_ISREG(st.st_mode) || w.st_ino != st.st_ino || w.st_dev != st.st_dev) {
            r.message = quoted(target) + " changed while it was being saved; not replaced";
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
    std::vector<std::string> backup_names;
    if (backup) {
        const long name_max = fpathconf(folder.fd, _PC_NAME_MAX);
        for (int k = 1; k <= options.backups; k++) {
            backup_names.push_back(sibling_name(base, ".bak" + std::to_string(k), name_max));
            r.message = backup_name_problem(folder.fd, dir, backup_names.back(), st.st_uid);
            if (!r.message.empty()) return r;
        }
    }

    // A save cut short just before its last step leaves NAME.bak1 as a
    // second name of the file itself. That name is no user's link (a
    // rewrite in place would change the backup with the file): it goes,
    // losing nothing, and the bytes become NAME.bak1 again below.
    if (backup && st.st_nlink > 1) {
        for (const std::string& name : backup_names) {
            struct stat b;
            if (fstatat(folder.fd, name.c_str(), &b, AT_SYMLINK_NOFOLLOW) != 0 || b.st_ino != st.st_ino ||
                b.st_dev != st.st_dev)
                continue;
            if (unlinkat(folder.fd, name.c_str(), 0) != 0) {
                r.message = failure("remove", beside(dir, name), errno) +
                            ", a second name of the file left by a save cut short; nothing was replaced";
                return r;
            }
        }
        if (fstat(readable.fd, &st) != 0) {
            r.message = failure("read the old contents of", target, errno);
            return r;
        }
    }

    // A sticky folder lets only the file's owner, its own owner and root
    // put another file at a name: found out now, before anything moves.
    struct stat folder_st;
    if (exists && st.st_nlink == 1 && fstat(folder.fd, &folder_st) == 0 && (folder_st.st_mode & S_ISVTX) &&
        geteuid() != 0 && geteuid() != st.st_uid && geteuid() != folder_st.st_uid) {
        r.message = failure("replace", target, EPERM) +
                    " (in a sticky folder only the file's owner or the folder's may replace it); nothing was changed";
        return r;
    }

    // The old bytes are kept under a temporary name before anything moves.
    new_file old_bytes;
    const auto keep_old = [&] {
        if (!backup || keep_old_bytes(folder.fd, base, target, readable.fd, st, old_bytes, r.message)) return true;
        r.message = "no backup made, so nothing was replaced: " + r.message;
        return false;
    };
    backup_rotation rotation(folder.fd, dir);

    if (exists && st.st_nlink > 1) {
        // Every name must keep showing the same file: rewritten in place,
        // its new size reserved before the backups move or a byte changes.
        if (!keep_old()) return r;
        if (bytes.size() > static_cast<unsigned long long>(st.st_size)) {
            const int err = posix_fallocate(writable.fd, 0, static_cast<off_t>(bytes.size()));
            if (err != 0) {
                const int kept = ftruncate(writable.fd, st.st_size);
                (void)kept;
                r.message = failure("write", target, err);
                return r;
            }
        }
        if (backup && !rotation.move_up(backup_names, old_bytes.name(), r.message)) return r;
        bool restored = false;
        const int old_fd = backup ? old_bytes.fd() : -1;
        if (!rewrite_in_place(writable.fd, bytes, target, old_fd, st.st_size, restored, r.message)) {
            if (restored) return r;  // the rotation is undone
            rotation.finish();
            old_bytes.forget_name();
            return r;
        }
    } else {
        new_file f;
        if (!f.open(folder.fd, target, r.message)) return r;
        if (exists) give_rights_of(f.fd(), readable.fd, st, true);
        if (!f.write_and_flush(bytes, r.message) || !f.name_it(r.message) || !f.close_it(r.message)) return r;
        if (!keep_old()) return r;
        if (backup && !rotation.move_up(backup_names, old_bytes.name(), r.message)) return r;
        if (renameat(folder.fd, f.name().c_str(), folder.fd, base.c_str()) != 0) {
            r.message = failure("replace", target, errno) +
                        (backup ? "; the file and its backups are as they were" : "; the file is as it was");
            return r;  // the rotation is undone, the temporary removed
        }
        f.forget_name();
    }
    rotation.finish();
    if (backup) {
        old_bytes.forget_name();
        r.backup = beside(dir, backup_names[0]);
    }
    fsync(folder.fd);
    r.ok = r.written = true;
    return r;
}

}  // namespace kzx7

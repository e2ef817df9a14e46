// Reaching the file a path names through the links at its last part, one
// link at a time, each decided on the link that was opened: a link is
// opened itself (never followed by the system), the rule of link_policy.h
// is applied to that descriptor's owner, and its text is read from that
// same descriptor. The file at the end is opened without following a link
// too, so a name swapped between a file and a link while this runs can
// make the walk take one more step or fail, never reach what the rule
// forbids.
#pragma once

#include <string>
#include <sys/stat.h>

namespace kzx7 {

class link_target {
public:
    link_target() = default;
    link_target(const link_target&) = delete;
    link_target& operator=(const link_target&) = delete;
    ~link_target() { close_all(); }

    // Follows `path` and opens what it finally names in its folder with
    // `flags` (O_NOFOLLOW, O_CLOEXEC and O_NOCTTY added). False, with
    // `error` in words (and open_error() set), when a link is refused,
    // loops or cannot be read; true otherwise, with the file open (fd() >=
    // 0, its status in status()) or the reason it is not (open_error():
    // ENOENT when nothing has the name; folder() is -1 when the folder
    // itself could not be opened).
    bool open(const std::string& path, int flags, std::string& error);

    int fd() const { return fd_; }
    // The file's descriptor, now the caller's to close.
    int release_fd() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    int open_error() const { return open_error_; }
    const struct stat& status() const { return status_; }
    // The folder holding the file (opened O_PATH), its path and the file's
    // name in it: where a replacement, a backup or a recovery goes.
    int folder() const { return folder_; }
    const std::string& dir() const { return dir_; }
    const std::string& base() const { return base_; }
    // The path of the file reached: dir() and base() joined.
    std::string path() const;
    // Whether open() failed on a link the rule forbids.
    bool refused() const { return refused_; }

private:
    void close_all();

    int folder_ = -1;
    int fd_ = -1;
    int open_error_ = 0;
    bool refused_ = false;
    struct stat status_ {};
    std::string dir_, base_;
};

}  // namespace kzx7

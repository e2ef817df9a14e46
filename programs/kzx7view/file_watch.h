// Notices that a file changed on disk, cheaply: one stat() a few times a
// second, comparing the file's identity (device and inode: a save that
// writes a new file and renames it over the old one gives a new inode),
// size and modification time with those it had when it was last read.
#pragma once

#include <sys/types.h>

#include <string>

struct file_stamp {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;

    bool operator==(const file_stamp& o) const;
    bool operator!=(const file_stamp& o) const { return !(*this == o); }
};

// How the file at `path` is now (present false when stat() fails).
file_stamp stamp_of(const std::string& path);

constexpr double file_poll_seconds = 0.2;

struct file_watch {
    file_stamp read;        // the file as it was when it was last read
    file_stamp seen;        // as the last poll found it
    double until_poll = 0;  // seconds to the next poll
};

// Call just before reading the file: whatever is read from then on is at
// least as new as what the watch now knows.
void mark_file_read(file_watch& w, const std::string& path);

// Lets `seconds` pass; at each poll, true when the file differs from what
// was read and looked the same at the poll before, so that a save still
// being written is not read half-way. The caller then reads the file again
// (and calls mark_file_read first).
bool file_changed(file_watch& w, const std::string& path, double seconds);

// Reading a file that a user names. A symbolic link is followed only where
// link_policy.h allows it, one link at a time, each decided on the link
// that was opened (never on a second look at the name). Only a regular
// file is read: a FIFO, a device, a socket or a directory at the path is
// refused at once, and opening never blocks (a FIFO with no writer would
// otherwise hang the program for good). What is read, its identity and its
// rights all come from the one descriptor that was checked.
#pragma once

#include <cstddef>
#include <string>

#include <kzx7/fileio/file_rights.h>
#include <kzx7/kzx7_export.h>

struct stat;

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// Which file on disk was read, as it was when it was read.
struct file_identity {
    unsigned long long device = 0, inode = 0, size = 0;
    long long modified_seconds = 0;
    long modified_nanoseconds = 0;
};

struct file_read {
    bool ok = false;
    std::string bytes;  // the first `limit` bytes at most
    bool cut = false;   // the file holds more than `limit` bytes
    std::string error;  // what failed, when !ok
    file_identity identity;  // when ok
    file_rights rights;      // when ok
};

// Opens `path` without blocking, refuses anything but a regular file and
// reads at most `limit` bytes of it: however large the file, the memory
// held stays within the limit.
file_read read_regular_file(const std::string& path, std::size_t limit);

// The descriptor of the regular file at `path`, open for reading in
// blocking mode; or -1, with `error` saying why in words.
int open_regular_file(const std::string& path, std::string& error);

// The identity of the file open as `fd` (all zero when it cannot be told).
file_identity identity_of_descriptor(int fd);
// The identity a status (stat, fstat) gives.
file_identity identity_of_status(const struct stat& st);

// What a file of this st_mode is, in words: "a directory", "a FIFO (named
// pipe)", "a socket", "a device" or "not a regular file".
const char* file_kind_name(unsigned mode);

}  // namespace kzx7
KZX7_PUBLIC_END

// Whether a file changed on disk since the program last read or wrote it.
// A change is different bytes, in place or in a new file renamed over the
// old one. A touch alone (a new modification time, the same bytes) or the
// same bytes under a new inode (an editor that saves by rename, a checkout
// that rewrote nothing) is not: such a file still holds what the program
// knows, and replacing it loses nothing.
//
// A record keeps the file's identity (regular_file.h: device, inode, size,
// modification time) beside a hash of its bytes. The identity alone answers
// only when it is unchanged and its times lie well before the record was
// taken: a file system keeps times in coarse steps, so a write just after
// ours may leave the same size and times. Otherwise the bytes are read
// again (through regular_file.h) and their hash decides.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <kzx7/fileio/regular_file.h>
#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// What the program last knew of a file.
struct disk_record {
    bool known = false;   // nothing read or written yet: nothing to compare with
    bool exists = false;  // a file was there
    file_identity identity;
    std::uint64_t size = 0;  // of the bytes hashed
    std::uint64_t hash = 0;
    std::int64_t taken_ns = 0;  // when the record was taken, on the system clock
};

// A hash of the bytes (64-bit FNV-1a): the same bytes give the same value
// in every run.
std::uint64_t bytes_hash(const std::string& bytes);

// The identity of what is at `path` now (links followed); false when
// nothing is there.
bool identity_at(const std::string& path, file_identity& id);

inline bool same_identity(const file_identity& a, const file_identity& b) {
    return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modified_seconds == b.modified_seconds &&
           a.modified_nanoseconds == b.modified_nanoseconds;
}

// The record after writing `bytes` to `path`, or after reading them from it.
disk_record record_of_bytes(const std::string& path, const std::string& bytes);

// The record of the file as it is now, read within `limit` bytes. A file
// that cannot be read gives a record that is not known, with `error` set;
// a missing file gives a known record of a file that does not exist.
disk_record record_of_file(const std::string& path, std::size_t limit, std::string* error = nullptr);

enum class disk_change {
    unchanged,  // the bytes are those of the record (or nothing was known)
    changed,    // other bytes, or a file where none was, or one that cannot be read
    removed,    // the file the record knew is gone
};

// Compares `path` with `record`, reading it within `limit` bytes when the
// identity cannot tell. When the bytes are the same under a new identity,
// the record takes the new identity, so the next look is cheap.
disk_change compare_with_disk(disk_record& record, const std::string& path, std::size_t limit);

}  // namespace kzx7
KZX7_PUBLIC_END

/*
 * Builds disk records in two ways, from bytes the program just wrote or read (record_of_bytes) or
 * by reading the file itself (record_of_file), and compare_with_disk later checks the path against
 * a record. It goes from a stat to a size check to a full reread only when each cheaper step
 * cannot decide. Both builders take the clock before the stat, so a record's time is never later
 * than the look it rests on.
 */
#include "fileio/disk_change.h"

#include <ctime>
#include <sys/stat.h>

namespace kzx7 {

namespace {

// Times closer than this to the moment a record was taken may hide a
// later write of the same size: the file system's clock steps coarsely.
constexpr std::int64_t racy_ns = 2'000'000'000;

std::int64_t nanoseconds(long long seconds, long nanos) { return std::int64_t(seconds) * 1'000'000'000 + nanos; }

std::int64_t now_ns() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t.tv_sec, t.tv_nsec);
}

bool identity_answers(const disk_record& r, const file_identity& now) {
    if (!same_identity(now, r.identity)) return false;
    // With a modification time of 10.0 s and a record taken at 13.0 s, 3 s exceeds 2 s and the
    // identity is trusted; taken at 11.5 s, the bytes must decide.
    return r.taken_ns - nanoseconds(r.identity.modified_seconds, r.identity.modified_nanoseconds) > racy_ns;
}

}  // namespace

std::uint64_t bytes_hash(const std::string& bytes) {
    // FNV-1a: each byte is xored in and the value is then multiplied, wrapping in unsigned
    // arithmetic.
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool identity_at(const std::string& path, file_identity& id) {
    struct stat st;
    // stat follows links; any failure, not only a missing file, reads as nothing there.
    if (stat(path.c_str(), &st) != 0) return false;
    id = identity_of_status(st);
    return true;
}

disk_record record_of_bytes(const std::string& path, const std::string& bytes) {
    disk_record r;
    r.known = true;
    r.taken_ns = now_ns();
    // exists is false when the stat after the write fails, while the size and hash still describe
    // the given bytes.
    r.exists = identity_at(path, r.identity);
    r.size = bytes.size();
    r.hash = bytes_hash(bytes);
    return r;
}

disk_record record_of_file(const std::string& path, std::size_t limit, std::string* error) {
    disk_record r;
    const std::int64_t taken = now_ns();
    file_identity id;
    // Nothing at the path gives a known record of no file, so a file that appears later counts as
    // changed.
    if (!identity_at(path, id)) {
        r.known = true;
        r.taken_ns = taken;
        return r;
    }
    const file_read f = read_regular_file(path, limit);
    // An unreadable or oversized file leaves the record unknown, which compare_with_disk then
    // reports as unchanged; `error` may be null.
    if (!f.ok || f.cut) {
        if (error) *error = f.cut ? "\"" + path + "\" is larger than " + std::to_string(limit) + " bytes" : f.error;
        return r;
    }
    r.known = true;
    r.exists = true;
    r.taken_ns = taken;
    // The identity comes from the read itself, not from the earlier stat, so it matches the hashed
    // bytes.
    r.identity = f.identity;
    r.size = f.bytes.size();
    r.hash = bytes_hash(f.bytes);
    return r;
}

disk_change compare_with_disk(disk_record& record, const std::string& path, std::size_t limit) {
    if (!record.known) return disk_change::unchanged;
    file_identity now;
    // When stat fails, the result is removed only if the record saw a file.
    if (!identity_at(path, now)) return record.exists ? disk_change::removed : disk_change::unchanged;
    if (!record.exists) return disk_change::changed;
    if (identity_answers(record, now)) return disk_change::unchanged;
    // A different size shows a change without reading the file.
    if (now.size != record.size) return disk_change::changed;
    // The bytes and their identity from the one descriptor read.
    const file_read f = read_regular_file(path, limit);
    // A failed or cut read counts as changed.
    if (!f.ok || f.cut) return disk_change::changed;
    if (f.bytes.size() != record.size || bytes_hash(f.bytes) != record.hash) return disk_change::changed;
    // The same bytes: a touch, or a new file with the same contents.
    record.identity = f.identity;
    // A new time, so the racy window is measured from this look.
    record.taken_ns = now_ns();
    return disk_change::unchanged;
}

}  // namespace kzx7

/*
 * Builds the names of files kept beside a file, shortening an overlong base and marking it with a
 * hash of the whole base, and builds the names of this process's temporary files.
 */
#include "fileio/sibling_name.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace kzx7 {

const char temporary_name_start[] = ".kzx7-";

namespace {

std::string hash_text(const std::string& s) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
    return buf;
}

}  // namespace

std::string sibling_name(const std::string& base, const std::string& suffix, long name_max) {
    // An unknown limit (zero or negative) counts as 255 bytes.
    if (name_max <= 0) name_max = 255;
    if (static_cast<long>(base.size() + suffix.size()) <= name_max) return base + suffix;
    const std::string mark = "~" + hash_text(base);
    // For example, a 252-byte base with ".bak1" and a limit of 255 is 257 bytes, too long; the
    // mark is 17 bytes, so room is 255 - 5 - 17 = 233 bytes of base.
    const long room = name_max - static_cast<long>(suffix.size() + mark.size());
    std::size_t keep = room > 0 ? static_cast<std::size_t>(room) : 0;
    // Never cut a UTF-8 character in two.
    while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) keep--;
    return base.substr(0, keep) + mark + suffix;
}

std::string temporary_name(int n) {
    return temporary_name_start + std::to_string(getpid()) + "-" + std::to_string(n);
}

}  // namespace kzx7

// What a structural check of an artwork file found: either the file is
// safe to hand to Allegro's loader, or one line saying what is wrong.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// The largest artwork file a program reads, and the most that packed data
// may unpack to: far above the project's own files (a few megabytes), and
// it keeps a hostile file from taking the machine's memory.
constexpr std::size_t artwork_size_limit = std::size_t(64) << 20;

enum class artwork_fault {
    none,
    foreign,      // not this kind of file at all (wrong magic)
    damaged,      // the right kind of file, but cut short or inconsistent
    unsupported,  // well formed, but holds something the check does not vouch for
};

struct artwork_verdict {
    artwork_fault fault = artwork_fault::none;
    std::string problem;         // what is wrong, one line without a file name; empty when ok
    std::vector<int> item_types;  // datafiles: the type of each top-level object, in order
    bool ok() const { return fault == artwork_fault::none; }
};

}  // namespace kzx7
KZX7_PUBLIC_END

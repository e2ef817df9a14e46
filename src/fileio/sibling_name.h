// Names of the files kept beside a file (its backups, its recovery file)
// and of the short-lived files made while writing one.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

// `base` + `suffix` when the folder takes a name that long (`name_max`
// bytes); otherwise `base` cut short, a "~" and a hash of the whole of
// `base`, then `suffix`: a name of any length the folder takes still has
// its backups, and two long names that start alike never share them.
std::string sibling_name(const std::string& base, const std::string& suffix, long name_max);

// The short name of the n-th temporary file this process makes in a
// folder, ".kzx7-PID-N": short enough beside any name, and told from
// every other process's.
std::string temporary_name(int n);

// The start every temporary file's name has.
extern const char temporary_name_start[];

}  // namespace kzx7
KZX7_PUBLIC_END

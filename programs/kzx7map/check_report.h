// What `kzx7map check` prints: the findings as lines for people
// ("FILE:LINE: error: ...", then a count) or as one JSON document for
// editors' problem panes and CI (described in the README).
#pragma once

#include <string>
#include <vector>

#include "file_finding.h"

enum class report_format { text, json };

// `loaded` false: the level could not be read; `problems` then holds why
// (a line of 0: the file could not be read at all).
std::string check_report(report_format format, const std::string& path, const std::vector<file_finding>& problems,
                         bool loaded);

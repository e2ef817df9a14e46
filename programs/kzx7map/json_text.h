// JSON string literals for text that may hold any byte (level names, paths,
// field text). UTF-8 sequences that are valid pass through unchanged;
// every byte that is not part of one is taken as its Latin-1 character and
// written as a \u00XX escape, so the output is always valid UTF-8 and JSON
// and no byte is lost. Quotes, backslashes, control characters (below 0x20)
// and DEL are escaped.
#pragma once

#include <string>

// The quoted literal, quotes included.
std::string json_string(const std::string& bytes);

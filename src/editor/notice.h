// A short line at the bottom of the screen after a failed save or load, for
// a few seconds, so the failure is seen without a terminal.
#pragma once

#include <chrono>
#include <string>

namespace kzx7 {

struct notice_line {
    std::string text;
    std::chrono::steady_clock::time_point until{};
};

// Shows `text` for the next four seconds.
void show_notice(notice_line& n, const std::string& text);
// Takes the notice off the screen at once.
inline void clear_notice(notice_line& n) { n = notice_line(); }
inline bool notice_showing(const notice_line& n) {
    return !n.text.empty() && std::chrono::steady_clock::now() < n.until;
}

}  // namespace kzx7

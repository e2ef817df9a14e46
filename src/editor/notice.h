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

// How long a notice shows unless a later one replaces it.
constexpr std::chrono::milliseconds notice_time{4000};

// Shows `text` for the next four seconds. A line break starts a second
// line, drawn above the last.
void show_notice(notice_line& n, const std::string& text);
// The same for as long as `lasting` (a question, the recoveries at start).
void show_notice(notice_line& n, const std::string& text, std::chrono::milliseconds lasting);
// Takes the notice off the screen at once.
inline void clear_notice(notice_line& n) { n = notice_line(); }
inline bool notice_showing(const notice_line& n) {
    return !n.text.empty() && std::chrono::steady_clock::now() < n.until;
}

}  // namespace kzx7

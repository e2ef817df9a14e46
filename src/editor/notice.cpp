#include "editor/notice.h"

namespace kzx7 {

void show_notice(notice_line& n, const std::string& text) { show_notice(n, text, notice_time); }

void show_notice(notice_line& n, const std::string& text, std::chrono::milliseconds lasting) {
    n.text = text;
    n.until = std::chrono::steady_clock::now() + lasting;
}

}  // namespace kzx7

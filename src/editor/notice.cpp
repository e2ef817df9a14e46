/*
 * Sets a notice's text and its expiry four seconds from now.
 */
#include "editor/notice.h"

namespace kzx7 {

void show_notice(notice_line& n, const std::string& text) {
    n.text = text;
    n.until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
}

}  // namespace kzx7

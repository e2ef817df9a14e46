#include "fileio/printable_text.h"

#include <gtest/gtest.h>

using namespace kzx7;

namespace {

// What reaches a terminal: plain and valid UTF-8 text as it is; C0 and C1
// controls, DEL, a backslash and bytes that are not UTF-8 as escapes.
TEST(PrintableText, ControlsAndInvalidBytesBecomeVisibleEscapes) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"Paper Arena", "Paper Arena"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"\x1b]0;owned\x07" "A", "\\x1B]0;owned\\x07A"},
        {"tab\there\nnext", "tab\\x09here\\x0Anext"},
        {"del\x7f", "del\\x7F"},
        {"csi \xc2\x9b" "2J", "csi \\xC2\\x9B2J"},           // U+009B, the 8-bit CSI
        {"bad \xff\xfe", "bad \\xFF\\xFE"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xC0\\xAF \\xE0\\x80\\xAF"},
        {"surrogate \xed\xa0\x80", "surrogate \\xED\\xA0\\x80"},
        {"cut \xe2\x82", "cut \\xE2\\x82"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0x", 5), "nul\\x00x"},
    };
    for (const auto& c : cases) EXPECT_EQ(printable_text(c.text), c.shown) << c.shown;
    EXPECT_EQ(printable_lines("one\x1b\ntwo\n"), "one\\x1B\ntwo\n");
}

}  // namespace

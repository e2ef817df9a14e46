// The key table: one binding per action, and the README's key table is the
// table's rows as a reader away from the editor sees them.
#include "editor/key_table.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kzx7;

namespace {

// Walks every action index below count. keys_of must hand back the binding whose action is the one
// asked for, and a binding counts as present when its first key code is nonzero or any button bit
// is set.
TEST(KeyTable, EveryActionHasItsOwnBindingWithAKeyOrAButton) {
    for (int i = 0; i < static_cast<int>(editor_action::count); i++) {
        const auto action = static_cast<editor_action>(i);
        const action_keys& k = keys_of(action);
        EXPECT_EQ(k.action, action) << i;
        EXPECT_TRUE(k.keys[0] != 0 || k.buttons != 0) << i;
    }
}

// Only nonzero key codes and the three button bits 1, 2 and 4 are looked up. A null name fails
// with the action index, and with the key code when there is one.
TEST(KeyTable, EveryBoundKeyAndButtonHasAName) {
    for (int i = 0; i < static_cast<int>(editor_action::count); i++) {
        const action_keys& k = keys_of(static_cast<editor_action>(i));
        for (int code : k.keys)
            if (code) {
                EXPECT_NE(key_name(code), nullptr) << "action " << i << ", key code " << code;
            }
        for (int bit : {1, 2, 4})
            if (k.buttons & bit) {
                EXPECT_NE(button_name(bit), nullptr) << "action " << i;
            }
    }
}

// The key names a row's words give: "Ctrl+Y, Ctrl+Shift+Z" names Ctrl,
// Y, Shift and Z; ", and ." names "," and ".".
std::set<std::string> names_in_words(const std::string& keys) {
    std::string words = keys;
    // Each suffix is tried once, in this order. The size check keeps a row that is only a suffix
    // from being emptied. "Ctrl (held) and drag" leaves "Ctrl".
    for (const char* suffix : {" (held) and drag", " (held) and click", " (held)"})
        if (words.size() > std::strlen(suffix) &&
            words.compare(words.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
            words.erase(words.size() - std::strlen(suffix));
    // "arrow keys" stands for four names, so it is returned before any splitting.
    if (words == "arrow keys") return {"Up", "Down", "Left", "Right"};
    std::set<std::string> names;
    // split always returns at least one part and keeps empty ones. When nothing more is found, at
    // - from is huge and substr stops at the text's end.
    auto split = [](const std::string& text, const std::string& by) {
        std::vector<std::string> parts;
        for (std::size_t from = 0;;) {
            const std::size_t at = text.find(by, from);
            parts.push_back(text.substr(from, at - from));
            if (at == std::string::npos) return parts;
            from = at + by.size();
        }
    };
    // Text is split on " and ", then on ", ", then on "+". "Ctrl+Y, Ctrl+Shift+Z" gives the items
    // "Ctrl+Y" and "Ctrl+Shift+Z", then the names Ctrl, Y, Shift and Z, with the set keeping one
    // Ctrl.
    for (const std::string& pair : split(words, " and "))
        for (const std::string& item : pair == "," ? std::vector<std::string>{","} : split(pair, ", "))
            for (const std::string& name : split(item, "+")) names.insert(name);
    return names;
}

// The names of every key and button the row's actions are bound to.
std::set<std::string> names_bound(const key_row& r) {
    std::set<std::string> names;
    for (editor_action a : r.actions) {
        const action_keys& k = keys_of(a);
        for (int code : k.keys)
            if (code) names.insert(key_name(code));
        // Unlike the naming test, this also checks wheel_bit. A set makes order and repeats across
        // a row's actions irrelevant.
        for (int bit : {1, 2, 4, wheel_bit})
            if (k.buttons & bit) names.insert(button_name(bit));
    }
    return names;
}

TEST(KeyTable, EveryRowNamesTheKeysItsActionsAreBoundTo) {
    for (const key_row& r : key_rows()) {
        // A row without actions would be compared against an empty set, so the test stops there.
        ASSERT_FALSE(r.actions.empty()) << r.keys;
        // The sets must match both ways: a named key nobody is bound to fails, and so does a bound
        // key the row leaves out.
        EXPECT_EQ(names_in_words(r.keys), names_bound(r)) << "row \"" << r.keys << "\"";
    }
    // The check itself tells a wrong name from a right one.
    key_row wrong = key_rows().front();
    wrong.keys = "middle button";
    EXPECT_NE(names_in_words(wrong.keys), names_bound(wrong));
}

TEST(KeyTable, ModesInWords) {
    EXPECT_EQ(key_modes_words(in_every_mode), "every mode");
    EXPECT_EQ(key_modes_words(in_map), "Map");
    EXPECT_EQ(key_modes_words(in_object | in_nav), "Object and Nav point");
}

// The table's rows as the README shows them.
std::vector<std::string> table_as_markdown() {
    std::vector<std::string> lines = {"| Keys and buttons | Mode | What they do |", "|---|---|---|"};
    for (const key_row& r : key_rows())
        lines.push_back("| " + r.keys + " | " + key_modes_words(r.modes) + " | " + manual_words(r) + " |");
    return lines;
}

// The table lines of the README's section "Using the editor".
std::vector<std::string> readme_key_table() {
    // A missing README yields no lines, which the ASSERT below reports.
    std::ifstream in(std::string(KZX7_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
        // Any "## " heading resets in_section, so lines are gathered only until the next level-two
        // heading. rfind(x, 0) == 0 tests for a prefix, and only lines starting with "|" are kept.
        if (line.rfind("## ", 0) == 0) in_section = line == "## Using the editor";
        if (in_section && line.rfind("|", 0) == 0) lines.push_back(line);
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << l << "\n";
    return out.str();
}

TEST(KeyTable, ReadmeListsTheTable) {
    const std::vector<std::string> readme = readme_key_table();
    ASSERT_FALSE(readme.empty()) << "no key table under \"## Using the editor\" in README.md";
    // Comparing one joined text makes the failure print the whole expected table.
    EXPECT_EQ(joined(readme), joined(table_as_markdown())) << "README.md's key table should read:\n"
                                                           << joined(table_as_markdown());
}

}  // namespace

// The key table: one binding per action, and the README's key table is the
// table's rows as a reader away from the editor sees them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/key_table.h"

using namespace kzx7;

namespace {

TEST(KeyTable, EveryActionHasItsOwnBindingWithAKeyOrAButton) {
    for (int i = 0; i < static_cast<int>(editor_action::count); i++) {
        const auto action = static_cast<editor_action>(i);
        const action_keys& k = keys_of(action);
        EXPECT_EQ(k.action, action) << i;
        EXPECT_TRUE(k.keys[0] != 0 || k.buttons != 0) << i;
    }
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
        lines.push_back(std::string("| ") + r.keys + " | " + key_modes_words(r.modes) + " | " + manual_words(r) + " |");
    return lines;
}

// The table lines of the README's section "Using the editor".
std::vector<std::string> readme_key_table() {
    std::ifstream in(std::string(KZX7_SOURCE_DIR) + "/README.md");
    std::vector<std::string> lines;
    bool in_section = false;
    for (std::string line; std::getline(in, line);) {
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
    EXPECT_EQ(joined(readme), joined(table_as_markdown())) << "README.md's key table should read:\n"
                                                           << joined(table_as_markdown());
}

}  // namespace

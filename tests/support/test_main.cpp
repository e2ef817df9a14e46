// The entry point of every unit-test program. CTest runs each case as a
// process of its own, two at a time, all in the program's one work folder:
// each case therefore works in a fresh folder of its own beneath it, so
// that cases that make files of the same name never meet.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

class own_folder_per_case : public testing::EmptyTestEventListener {
    std::string home_;

    void OnTestStart(const testing::TestInfo& info) override {
        char here[4096];
        if (!getcwd(here, sizeof here)) return;
        home_ = here;
        std::string name = std::string("case-") + info.test_suite_name() + "." + info.name();
        for (char& c : name)
            if (c == '/') c = '_';
        const std::string clear = "rm -rf '" + name + "'";
        if (std::system(clear.c_str()) != 0) return;
        if (mkdir(name.c_str(), 0777) == 0 && chdir(name.c_str()) != 0) home_.clear();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        if (!home_.empty() && chdir(home_.c_str()) != 0) home_.clear();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new own_folder_per_case);
    return RUN_ALL_TESTS();
}

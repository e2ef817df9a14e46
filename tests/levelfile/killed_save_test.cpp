// A process killed (SIGKILL) at random moments while it saves the level
// again and again, as the editor does with F2 held: after every kill
// "kzx7.map" loads whole, and the next save leaves nothing behind but the
// file and its backups.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "level_compare.h"
#include "fileio/sibling_name.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

const level_settings settings{10, 0, 16, 2.5, 0.75, 1};

std::unique_ptr<level> level_named(const std::string& name, int wall_height) {
    auto l = std::make_unique<level>();
    l->name = name;
    for (int x = 0; x < grid_size; x++) l->grid[x][x] = {wall_height, 256 + x};
    return l;
}

std::vector<std::string> entries(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

// The name of the level in `path` when it loads whole, else "".
std::string loaded_name(const std::string& path) {
    auto l = std::make_unique<level>();
    level_settings st = settings;
    return load_level_file(path, *l, st).ok ? l->name : "";
}

TEST(KilledSave, RandomKillsLeaveAWholeLevelAndTheNextSaveCleansUp) {
    ASSERT_EQ(system("rm -rf kill-test && mkdir kill-test"), 0);
    const std::string path = "kill-test/kzx7.map";
    const std::string prefix = temporary_name_start;
    const std::unique_ptr<level> levels[2] = {level_named("Even", 10), level_named("Odd", 20)};
    ASSERT_TRUE(save_level_file(path, *levels[0], settings).ok);

    // Saves take what the disk takes to flush: kills are spread over
    // twice the time of one save, from the start of the child.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; i++) ASSERT_TRUE(save_level_file(path, *levels[(i + 1) % 2], settings).ok);
    const auto one_save = (std::chrono::steady_clock::now() - start) / 4;

    std::mt19937 random(14);
    std::uniform_int_distribution<long long> moment(0, 2 * std::chrono::duration_cast<std::chrono::microseconds>(one_save).count());
    const int kills = 250;
    long saves = 0, leftovers_seen = 0, kills_with_leftover = 0;
    for (int k = 0; k < kills; k++) {
        int done[2];
        ASSERT_EQ(pipe(done), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(done[0]);
            for (int i = 0;; i++)
                if (save_level_file(path, *levels[i % 2], settings).ok && write(done[1], "s", 1) != 1) _exit(1);
        }
        close(done[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        char buf[256];
        ssize_t n;
        while ((n = read(done[0], buf, sizeof buf)) > 0) saves += n;
        close(done[0]);

        const std::string name = loaded_name(path);
        ASSERT_TRUE(name == "Even" || name == "Odd") << "after kill " << k << " the file does not load whole";
        int leftovers = 0;
        for (const std::string& e : entries("kill-test")) leftovers += e.compare(0, prefix.size(), prefix) == 0;
        leftovers_seen += leftovers;
        kills_with_leftover += leftovers > 0;
    }

    // One more save: the file and its three backups, each a whole level,
    // and nothing else.
    const std::string before = file_bytes(path);
    const save_report last = save_level_file(path, *level_named("Last", 30), settings);
    ASSERT_TRUE(last.ok) << last.message;
    std::vector<std::string> names = entries("kill-test");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"kzx7.map", "kzx7.map.bak1", "kzx7.map.bak2", "kzx7.map.bak3"}));
    EXPECT_EQ(loaded_name(path), "Last");
    EXPECT_TRUE(file_bytes(path + ".bak1") == before);
    for (const char* bak : {".bak1", ".bak2", ".bak3"}) {
        const std::string name = loaded_name(path + bak);
        EXPECT_TRUE(name == "Even" || name == "Odd") << bak << " does not load whole";
    }
    std::printf("kills %d, saves finished between them %ld, named temporaries seen after a kill %ld (after %ld "
                "kills), left after the next save 0\n",
                kills, saves, leftovers_seen, kills_with_leftover);
}

}  // namespace

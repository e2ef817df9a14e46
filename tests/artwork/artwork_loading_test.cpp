// Loading artwork files as the programs do: what is at the path decides
// between a loaded file and one line naming the file and what is wrong.
// Nothing blocks (a FIFO with no writer) and nothing crashes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "artwork/artwork_loading.h"
#include "headless.h"
#include "model/datafile_items.h"

using namespace kzx7;

namespace {

// Writes the bytes as the whole file and replaces any file already there. The stream closes at the
// end of the statement, so the file is complete before the case loads it.
void write_bytes(const char* path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reads a project artwork file through artwork_path and keeps its first `keep` bytes. The default
// npos, or any `keep` past the end, keeps the whole file.
std::string project_bytes(const char* name, std::size_t keep = std::string::npos) {
    std::ifstream in(artwork_path(name), std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return all.substr(0, keep);
}

// Clears whatever an earlier case left at the path: a file, link, FIFO or empty directory.
// Failures of both calls are ignored, since usually nothing is there.
void clear_path(const char* path) {
    std::remove(path);
    rmdir(path);
}

// One kind of thing at the path, how to make it, and the start of the one-line problem it should
// give.
struct situation {
    const char* label;
    std::function<void(const char* path)> make;
    const char* says;  // empty: the file loads
};

TEST(ArtworkLoading, WhatIsAtThePathDecides) {
    start_headless_allegro();
    const situation datafile_cases[] = {
        {"missing", [](const char*) {}, "\"art.dat\" is missing: looked in the working directory"},
        {"a directory", [](const char* p) { mkdir(p, 0755); }, "\"art.dat\" is a directory"},
        {"a FIFO", [](const char* p) { mkfifo(p, 0644); }, "\"art.dat\" is a FIFO"},
        {"a dangling link", [](const char* p) { symlink("nowhere.dat", p); }, "\"art.dat\" is missing"},
        {"empty", [](const char* p) { write_bytes(p, ""); }, "\"art.dat\" is damaged: the file is empty"},
        {"cut short", [](const char* p) { write_bytes(p, project_bytes("textures.dat", 100000)); },
         "\"art.dat\" is damaged: the file is cut short: object 22 needs 10210 bytes"},
        {"a picture", [](const char* p) { write_bytes(p, project_bytes("skin.bmp")); },
         "\"art.dat\" is not an Allegro datafile"},
        {"larger than the limit",
         [](const char* p) {
             write_bytes(p, "");
             // Growing an empty file with truncate makes its size one byte over the limit without
             // writing that many bytes.
             ASSERT_EQ(truncate(p, artwork_size_limit + 1), 0);
         },
         "\"art.dat\" is larger than 64 MiB"},
        {"the real datafile", [](const char* p) { write_bytes(p, project_bytes("textures.dat")); }, ""},
        {"a link to it", [](const char* p) { symlink(KZX7_OUT_DIR "/textures.dat", p); }, ""},
    };
    for (const situation& s : datafile_cases) {
        // Each case starts from an empty path, so it never sees an earlier case's file, link or
        // directory.
        clear_path("art.dat");
        s.make("art.dat");
        std::string problem;
        DATAFILE* d = load_checked_datafile("art.dat", problem);
        if (*s.says) {
            EXPECT_EQ(d, nullptr) << s.label;
            // This is a prefix match. The text after the expected start, such as the list of
            // folders searched, may change without breaking the case.
            EXPECT_EQ(problem.rfind(s.says, 0), 0u) << s.label << ": " << problem;
            // However the load fails, the problem must stay on one line.
            EXPECT_EQ(problem.find('\n'), std::string::npos) << s.label;
        } else {
            ASSERT_NE(d, nullptr) << s.label << ": " << problem;
            // Both the plain file and the link to it must load the whole datafile, its 177
            // textures included.
            EXPECT_EQ(texture_count(d), 177) << s.label;
            unload_datafile(d);
        }
    }
    // The last case's file or link is removed so other tests do not find it.
    clear_path("art.dat");
}

TEST(ArtworkLoading, PicturesTheSameWay) {
    start_headless_allegro();
    std::string skin = project_bytes("skin.bmp");
    std::string huge_height = skin;
    // Only this one byte differs from the real skin, so the check must refuse the file because of
    // that byte alone.
    huge_height[25] = 0x04;  // this one crashed Allegro's BMP loader
    const situation cases[] = {
        {"missing", [](const char*) {}, "\"art.bmp\" is missing: looked in the working directory"},
        {"a directory", [](const char* p) { mkdir(p, 0755); }, "\"art.bmp\" is a directory"},
        {"cut short", [&](const char* p) { write_bytes(p, skin.substr(0, 20000)); },
         "\"art.bmp\" is damaged: the file is cut short"},
        {"a huge height", [&](const char* p) { write_bytes(p, huge_height); }, "\"art.bmp\" is damaged: its size"},
        {"a datafile", [](const char* p) { write_bytes(p, project_bytes("sounds.dat")); },
         "\"art.bmp\" is not a BMP picture"},
        {"the real skin", [&](const char* p) { write_bytes(p, skin); }, ""},
    };
    for (const situation& s : cases) {
        clear_path("art.bmp");
        s.make("art.bmp");
        std::string problem;
        PALETTE pal;
        BITMAP* b = load_checked_bmp("art.bmp", pal, problem);
        if (*s.says) {
            // Unlike the datafile cases, these cases do not check that the problem stays on one
            // line; they check only the null result and the start of the text.
            EXPECT_EQ(b, nullptr) << s.label;
            EXPECT_EQ(problem.rfind(s.says, 0), 0u) << s.label << ": " << problem;
        } else {
            ASSERT_NE(b, nullptr) << s.label << ": " << problem;
            // 325 by 125 is the size of the real skin.
            EXPECT_EQ(b->w, 325);
            EXPECT_EQ(b->h, 125);
            destroy_bitmap(b);
        }
    }
    clear_path("art.bmp");
}

}  // namespace

// Writes the staging files of "sounds.dat": lose.wav, win.wav, small files
// for the items before them, and unused.list naming those in item order.
#include <cstdio>
#include <string>

#include "jingles.h"

constexpr int first_sound_item = 51;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds STAGE_DIR\n");
        return 2;
    }
    const std::string stage = argv[1];
    std::FILE* list = std::fopen((stage + "/unused.list").c_str(), "w");
    if (!list) return 1;
    for (int i = 0; i < first_sound_item; i++) {
        char name[32];
        std::snprintf(name, sizeof name, "unused%02d", i);
        std::FILE* f = std::fopen((stage + "/" + name).c_str(), "wb");
        if (!f) return 1;
        std::fputc('s', f);
        std::fclose(f);
        std::fprintf(list, "%s\n", name);
    }
    std::fclose(list);
    if (!jingles::write_wav(stage + "/lose.wav", jingles::losing()) ||
        !jingles::write_wav(stage + "/win.wav", jingles::winning())) {
        std::fprintf(stderr, "make_sounds: cannot write the jingles\n");
        return 1;
    }
    return 0;
}

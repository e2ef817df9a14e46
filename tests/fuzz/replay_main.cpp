// Runs a fuzz target over every file of the folders given, without
// libFuzzer: an ordinary program, so that valgrind can watch what the
// target calls, Allegro's uninstrumented loaders included.
#include <dirent.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t);

int main(int argc, char** argv) {
    LLVMFuzzerInitialize(&argc, &argv);
    int inputs = 0;
    for (int i = 1; i < argc; i++) {
        DIR* dir = opendir(argv[i]);
        if (!dir) {
            std::fprintf(stderr, "cannot read the folder %s\n", argv[i]);
            return 2;
        }
        while (dirent* e = readdir(dir)) {
            if (e->d_name[0] == '.') continue;
            const std::string path = std::string(argv[i]) + "/" + e->d_name;
            std::ifstream in(path, std::ios::binary);
            const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(b.data(), b.size());
            inputs++;
        }
        closedir(dir);
    }
    std::printf("replayed %d inputs\n", inputs);
    return inputs > 0 ? 0 : 2;
}

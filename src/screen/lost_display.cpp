#include "screen/lost_display.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace kzx7 {

namespace {

std::atomic<int (*)()> words{nullptr};
std::mutex once;

// Xlib's I/O error handler: it must not return (Xlib would end the process
// itself), and it is given the Display, unused here.
int on_io_error(void*) {
    once.lock();  // never unlocked: a second thread waits here for the end
    int (*const last_words)() = words.load();
    const int status = last_words ? last_words() : 1;
    _exit(status);
}

}  // namespace

void on_lost_display(int (*last_words)()) {
    words.store(last_words);
    // Xlib is in the process through Allegro; looked up rather than linked,
    // so a build without X (the headless tests) needs nothing of it.
    using handler = int (*)(void*);
    using setter = handler (*)(handler);
    if (auto set = reinterpret_cast<setter>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"))) set(on_io_error);
}

}  // namespace kzx7

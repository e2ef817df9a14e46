#include "screen/window_title.h"

#include <allegro.h>

#include <cstdint>
#include <dlfcn.h>
#include <link.h>

namespace kzx7 {

namespace {

// Xlib and Allegro's X driver are in the process through Allegro; their
// names are looked up rather than linked, so a build or a run without X
// (the headless tests) needs nothing of them.
struct x_window_system {
    using store_name = int (*)(void*, unsigned long, const char*);
    using lock = void (*)(BITMAP*);
    store_name XStoreName = nullptr;
    lock xwin_lock = nullptr;
    lock xwin_unlock = nullptr;
    // Allegro's X state: the Display* is its first field, and the window
    // the window manager knows is its last (kept there for the library's
    // binary compatibility), whatever options the library was built with.
    unsigned char* xwin = nullptr;
    std::size_t xwin_size = 0;
    bool looked_up = false;

    void* display() const { return *reinterpret_cast<void* const*>(xwin); }
    unsigned long window() const {
        return *reinterpret_cast<const unsigned long*>(xwin + xwin_size - sizeof(unsigned long));
    }
    bool usable() const {
        return XStoreName && xwin_lock && xwin_unlock && xwin && xwin_size >= sizeof(void*) + sizeof(unsigned long) &&
               display() && window();
    }
};

x_window_system& x_names() {
    static x_window_system x;
    if (x.looked_up) return x;
    x.looked_up = true;
    x.XStoreName = reinterpret_cast<x_window_system::store_name>(dlsym(RTLD_DEFAULT, "XStoreName"));
    x.xwin_lock = reinterpret_cast<x_window_system::lock>(dlsym(RTLD_DEFAULT, "_xwin_lock"));
    x.xwin_unlock = reinterpret_cast<x_window_system::lock>(dlsym(RTLD_DEFAULT, "_xwin_unlock"));
    void* xwin = dlsym(RTLD_DEFAULT, "_xwin");
    Dl_info info;
    void* entry = nullptr;
    if (xwin && dladdr1(xwin, &info, &entry, RTLD_DL_SYMENT) && entry) {
        const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
        x.xwin = static_cast<unsigned char*>(xwin);
        x.xwin_size = symbol->st_size;
    }
    return x;
}

// The whole text as the window's name, under Allegro's lock of its X
// connection (its input thread uses the connection beside us, and sends
// what is queued on it, as it does for Allegro's own title: nothing here
// waits on the server).
bool store_whole_name(const std::string& text) {
    x_window_system& x = x_names();
    if (!x.usable()) return false;
    x.xwin_lock(nullptr);
    x.XStoreName(x.display(), x.window(), text.c_str());
    x.xwin_unlock(nullptr);
    return true;
}

}  // namespace

bool show_window_title(window_title& t, const std::string& text) {
    if (t.set && text == t.shown) return false;
    t.shown = text;
    t.set = true;
    set_window_title(t.shown.c_str());
    if (text.size() > library_title_length) store_whole_name(text);
    return true;
}

bool whole_title_shows(std::size_t length) { return length <= library_title_length || x_names().usable(); }

}  // namespace kzx7

#include "gui/gui_keys.h"

#include <allegro.h>

#include <cstring>

namespace kzx7 {

bool keyspressed[GUI_LATCHED_KEYS] = {};

bool vkey(int k) {
    if (k < 0 || k >= GUI_LATCHED_KEYS) return false;
    if (key[k] && !keyspressed[k]) {
        keyspressed[k] = true;
        return true;
    }
    return false;
}

void clear_vkeybuf() {
    for (int k = 0; k < GUI_LATCHED_KEYS && k < KEY_MAX; k++)
        if (!key[k]) keyspressed[k] = false;
}

char* keyspushed() {
    constexpr int most = 4;
    char* typed = new char[most + 1];
    int n = 0;
    const bool shift = key[KEY_LSHIFT] || key[KEY_RSHIFT];
    // Letters past the fourth stay unreported and come in a later frame.
    for (int k = KEY_A; k <= KEY_Z && n < most; k++)
        if (vkey(k)) typed[n++] = static_cast<char>((shift ? 'A' : 'a') + (k - KEY_A));
    for (int k = KEY_0; k <= KEY_9 && n < most; k++)
        if (vkey(k)) typed[n++] = static_cast<char>('0' + (k - KEY_0));
    // The full stop and the space are taken even when there is no room left.
    if (vkey(KEY_STOP) && n < most) typed[n++] = '.';
    if (vkey(KEY_SPACE) && n < most) typed[n++] = ' ';
    typed[n] = '\0';
    return typed;
}

char* del_one(const char* s) {
    const size_t len = std::strlen(s);
    const size_t keep = len > 0 ? len - 1 : 0;
    char* cut = new char[keep + 1];
    std::memcpy(cut, s, keep);
    cut[keep] = '\0';
    return cut;
}

void del_one2(char* s) {
    const size_t len = std::strlen(s);
    if (len > 0) s[len - 1] = '\0';
}

}  // namespace kzx7

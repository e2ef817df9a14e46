/*
 * Reads keys as once-per-press events over Allegro's live key table. vkey reports a key only on
 * the frame it goes down and then latches it in keyspressed; clear_vkeybuf releases the latch once
 * the key is seen up, so it belongs after all reading in a frame. The keyspushed variants and
 * type_into_field all read through vkey, so whichever asks first in a frame takes that press and
 * later readers see false. del_one and del_one2 cut the last byte, as a copy or in place.
 */
#include "gui/gui_keys.h"

#include <allegro.h>

#include <cstring>
#include <string>

namespace kzx7 {

bool keyspressed[GUI_LATCHED_KEYS] = {};

bool vkey(int k) {
    if (k < 0 || k >= GUI_LATCHED_KEYS) return false;
    // Only a key that is down and not yet latched counts; the latch keeps it false every frame
    // until clear_vkeybuf sees the key up.
    if (key[k] && !keyspressed[k]) {
        keyspressed[k] = true;
        return true;
    }
    return false;
}

void clear_vkeybuf() {
    // Bounded by KEY_MAX as well, so key[] is never read past its end.
    for (int k = 0; k < GUI_LATCHED_KEYS && k < KEY_MAX; k++)
        if (!key[k]) keyspressed[k] = false;
}

char* keyspushed() {
    constexpr int most = 4;
    // Room for four characters and the terminator.
    char* typed = new char[most + 1];
    int n = 0;
    // Shift is read from the live table, not through vkey, so holding it is never consumed.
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

namespace {

// A key's character without Shift and with it.
struct printable_key {
    int code;
    char plain;
    char shifted;
};

// In key-code order (letters and digits are handled before these).
const printable_key printable_keys[] = {
    {KEY_0_PAD, '0', '0'},    {KEY_1_PAD, '1', '1'},      {KEY_2_PAD, '2', '2'},       {KEY_3_PAD, '3', '3'},
    {KEY_4_PAD, '4', '4'},    {KEY_5_PAD, '5', '5'},      {KEY_6_PAD, '6', '6'},       {KEY_7_PAD, '7', '7'},
    {KEY_8_PAD, '8', '8'},    {KEY_9_PAD, '9', '9'},      {KEY_TILDE, '`', '~'},       {KEY_MINUS, '-', '_'},
    {KEY_EQUALS, '=', '+'},   {KEY_OPENBRACE, '[', '{'},  {KEY_CLOSEBRACE, ']', '}'},  {KEY_COLON, ';', ':'},
    {KEY_QUOTE, '\'', '"'},   {KEY_BACKSLASH, '\\', '|'}, {KEY_BACKSLASH2, '\\', '|'}, {KEY_COMMA, ',', '<'},
    {KEY_STOP, '.', '>'},     {KEY_SLASH, '/', '?'},      {KEY_SPACE, ' ', ' '},       {KEY_SLASH_PAD, '/', '/'},
    {KEY_ASTERISK, '*', '*'}, {KEY_MINUS_PAD, '-', '-'},  {KEY_PLUS_PAD, '+', '+'},
};

}  // namespace

std::string keyspushed(every_printable_t) {
    std::string typed;
    const bool shift = key[KEY_LSHIFT] || key[KEY_RSHIFT];
    for (int k = KEY_A; k <= KEY_Z; k++)
        if (vkey(k)) typed += static_cast<char>((shift ? 'A' : 'a') + (k - KEY_A));
    // Indexed by digit, so Shift with KEY_2 gives '@' and with KEY_0 gives ')'.
    static const char shifted_digits[] = ")!@#$%^&*(";
    for (int k = KEY_0; k <= KEY_9; k++)
        if (vkey(k)) typed += shift ? shifted_digits[k - KEY_0] : static_cast<char>('0' + (k - KEY_0));
    // Every entry goes through vkey, so all of these presses are consumed here, the full stop and
    // space included.
    for (const printable_key& p : printable_keys)
        if (vkey(p.code)) typed += shift ? p.shifted : p.plain;
    return typed;
}

char* del_one(const char* s) {
    const size_t len = std::strlen(s);
    // An empty string gives an empty copy instead of wrapping len - 1 below zero.
    const size_t keep = len > 0 ? len - 1 : 0;
    char* cut = new char[keep + 1];
    std::memcpy(cut, s, keep);
    cut[keep] = '\0';
    return cut;
}

void del_one2(char* s) {
    const size_t len = std::strlen(s);
    // Works on bytes; an empty string is left as it is.
    if (len > 0) s[len - 1] = '\0';
}

}  // namespace kzx7

// Text-entry keys: an edge test over Allegro's polled key table, the
// characters newly typed this frame, and cutting off a last character.
#pragma once

#include <string>

#include <kzx7/kzx7_export.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

constexpr int GUI_LATCHED_KEYS = 120;

// True where the current press of that key has been reported by vkey.
extern bool keyspressed[GUI_LATCHED_KEYS];

// True once per press of key k (codes 0..119; others are never reported).
bool vkey(int k);
// Re-arms every key that is up again; the owner calls it once per frame.
void clear_vkeybuf();
// Up to four newly typed characters: letters (upper case with Shift),
// digits, full stop, space, in that order. The caller releases it (delete[]).
char* keyspushed();

// Picks the overload of keyspushed that takes every printable character.
struct every_printable_t {};
constexpr every_printable_t every_printable{};

// Every printable character newly typed this frame, as a US keyboard
// gives it with or without Shift: letters, digits and their shifted
// signs, punctuation ("-", "_", "/", ...), the keypad's digits and signs,
// and space; in key-code order, as many as were pressed. For names and
// numbers in text fields, where the four characters above would refuse a
// "-" or "_".
std::string keyspushed(every_printable_t);
// A new string of s without its last character; the caller releases it (delete[]).
char* del_one(const char* s);
// Removes the last character of s in place.
void del_one2(char* s);

}  // namespace kzx7
KZX7_PUBLIC_END

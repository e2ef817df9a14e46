/*
 * Implements the scripted keyboard and the sound recorder by installing static hooks into the
 * match's key polling and sound playing. Namespace-level state holds the script that is active and
 * the sound items collected. A second scripted_keys replaces the first as active, and either
 * destructor removes the hook.
 */
#include "scripted_keys.h"

#include <allegro.h>

#include <stdexcept>

#include "match/match_io.h"

using namespace kzx7;

namespace {
scripted_keys* active = nullptr;
std::vector<int> sounds;
void record_sound(int item) { sounds.push_back(item); }
constexpr int runaway_turns = 100000;
}  // namespace

scripted_keys::scripted_keys(std::vector<frame> frames, std::function<int()> observe)
    : frames_(std::move(frames)), observe_(std::move(observe)) {
    active = this;
    set_match_key_poll(&scripted_keys::poll);
}

scripted_keys::~scripted_keys() {
    set_match_key_poll(nullptr);
    active = nullptr;
    // Keys are released so that the next test does not start with Esc held.
    for (int i = 0; i < KEY_MAX; i++) key[i] = 0;
}

void scripted_keys::poll() {
    scripted_keys& s = *active;
    if (s.observe_) s.seen_.push_back(s.observe_());
    for (int i = 0; i < KEY_MAX; i++) key[i] = 0;
    if (s.turn_ < static_cast<int>(s.frames_.size())) {
        for (int k : s.frames_[s.turn_]) key[k] = 1;
    } else {
        // Past 100000 turns, a loop that keeps polling despite Esc is stopped by an exception
        // instead of hanging the test.
        if (s.turn_ >= runaway_turns) throw std::runtime_error("a waiting loop ignored Esc");
        key[KEY_ESC] = 1;
    }
    s.turn_++;
}

recorded_sounds::recorded_sounds() {
    // Each recorder starts from an empty list, because the list is shared at namespace level.
    sounds.clear();
    set_match_sound_player(record_sound);
}
recorded_sounds::~recorded_sounds() { set_match_sound_player(nullptr); }
const std::vector<int>& recorded_sounds::items() const { return sounds; }

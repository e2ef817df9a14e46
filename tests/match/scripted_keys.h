// A keyboard for the match's waiting loops that follows a script: on each
// turn of a loop the next frame's keys are held and every other key is up.
// After the script, Esc is held so that every loop ends. Each turn can also
// note what the display shows at that moment.
#pragma once

#include <functional>
#include <vector>

class scripted_keys {
public:
    using frame = std::vector<int>;
    explicit scripted_keys(std::vector<frame> frames,
                           std::function<int()> observe = nullptr);
    ~scripted_keys();

    int turns() const { return turn_; }
    // What `observe` returned at each turn, before that turn's keys applied.
    const std::vector<int>& seen() const { return seen_; }

private:
    static void poll();
    std::vector<frame> frames_;
    std::function<int()> observe_;
    std::vector<int> seen_;
    int turn_ = 0;
};

// Records the sound items the match asks for instead of playing them.
class recorded_sounds {
public:
    recorded_sounds();
    ~recorded_sounds();
    const std::vector<int>& items() const;
};

// The recovery taken back with Ctrl+R (recovery_take.h): removed once a
// save keeps it, unless its step was undone first. Those taken are passed
// over by the next Ctrl+R.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kzx7 {

struct taken_recoveries {
    std::string recovery_taken;
    std::size_t recovery_step = 0;  // history.done right after it was taken
    std::vector<std::string> recoveries_passed;
};

}  // namespace kzx7

/*
 * Finds each saved setting's index by comparing addresses with the table, then copies values
 * between a level_settings and the globals in table order. Only the very globals named in
 * saved_settings are found.
 */
#include "model/level_settings.h"

#include <cstdlib>

namespace kzx7 {

std::size_t setting_place(const int& global) {
    for (std::size_t k = 0; k < saved_setting_count; k++)
        if (saved_settings[k].integer == &global) return k;
    // A global missing from the table stops the program here instead of giving an index past the
    // arrays.
    std::abort();
}

std::size_t setting_place(const double& global) {
    for (std::size_t k = 0; k < saved_setting_count; k++)
        if (saved_settings[k].real == &global) return k;
    std::abort();
}

level_settings::level_settings(std::initializer_list<double> values) {
    std::size_t k = 0;
    for (double v : values) {
        // Values beyond the table's count are ignored, and settings left without a value stay 0.
        if (k == saved_setting_count) break;
        if (saved_settings[k].whole)
            integer[k] = static_cast<int>(v);
        else
            real[k] = v;
        k++;
    }
}

int& level_settings::of(const int& global) { return integer[setting_place(global)]; }
int level_settings::of(const int& global) const { return integer[setting_place(global)]; }
double& level_settings::of(const double& global) { return real[setting_place(global)]; }
double level_settings::of(const double& global) const { return real[setting_place(global)]; }

level_settings level_settings::from_globals() {
    level_settings s;
    for (std::size_t k = 0; k < saved_setting_count; k++) {
        if (saved_settings[k].whole)
            s.integer[k] = *saved_settings[k].integer;
        else
            s.real[k] = *saved_settings[k].real;
    }
    return s;
}

void level_settings::apply_to_globals() const {
    for (std::size_t k = 0; k < saved_setting_count; k++) {
        if (saved_settings[k].whole)
            *saved_settings[k].integer = integer[k];
        else
            *saved_settings[k].real = real[k];
    }
}

}  // namespace kzx7

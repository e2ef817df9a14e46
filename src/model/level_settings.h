// The world settings that travel with a level, as one table: each entry
// names a global of world.h. The level file holds them on its second line
// in the table's order, the editor saves and the loader applies them
// through it, and kzx7map shows them by it, so making one more setting
// part of a level is one more entry here.
#pragma once

#include <cstddef>
#include <initializer_list>

#include <kzx7/kzx7_export.h>
#include <kzx7/model/world.h>

KZX7_PUBLIC_BEGIN
namespace kzx7 {

struct saved_setting {
    const char* name;  // as the file format and messages call it
    bool whole;        // an int, else a double
    int* integer;      // the global, when it is an int
    double* real;      // the global, when it is a double
};

constexpr saved_setting setting(const char* name, int& global) { return {name, true, &global, nullptr}; }
constexpr saved_setting setting(const char* name, double& global) { return {name, false, nullptr, &global}; }

inline constexpr saved_setting saved_settings[] = {
    setting("topcolor", topcolor),
    setting("bottomcolor", bottomcolor),
    setting("moon_sun", moon_sun),
    setting("ceiling_height", ceiling_height),
    setting("gravconst", gravconst),
    setting("skyboxtype", skyboxtype),
};
constexpr std::size_t saved_setting_count = sizeof saved_settings / sizeof saved_settings[0];

// Where a global stands in the table. A global outside the table is a
// mistake of the caller and ends the program.
std::size_t setting_place(const int& global);
std::size_t setting_place(const double& global);

// One value for each saved setting, kept apart from the globals: what a
// level file holds, or what the globals held when it was taken. Entry k of
// `integer` or `real` (by the type of table entry k) is setting k's value.
struct level_settings {
    int integer[saved_setting_count] = {};
    double real[saved_setting_count] = {};

    level_settings() = default;
    // The values in the table's order (whole numbers for the int settings).
    level_settings(std::initializer_list<double> values);

    // The value kept for a saved setting, named by its global:
    // settings.of(moon_sun).
    int& of(const int& global);
    int of(const int& global) const;
    double& of(const double& global);
    double of(const double& global) const;

    static level_settings from_globals();
    void apply_to_globals() const;
};

}  // namespace kzx7
KZX7_PUBLIC_END

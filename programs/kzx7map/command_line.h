// The command line of kzx7map: a command, its files and its options.
#pragma once

#include <string>
#include <vector>

#include "model/vector.h"
#include "top_picture.h"

using namespace kzx7;

enum class map_command { check, info, render, set };

struct map_options {
    map_command command = map_command::check;
    std::string level_path;
    std::string picture_path;   // render
    std::string textures_path;  // empty: look for textures.dat
    bool eye_view = false;      // render: first person instead of from above
    vector eye;
    double angle = 0;
    bool use_style = false;
    int style = 0;
    int scale = top_picture_full_scale;  // pixels per cell from above
    bool json = false;      // check: one JSON document instead of lines
    bool problems = false;  // render --top: the check's findings marked on the picture
    std::vector<std::string> assignments;  // set: NAME=VALUE, in order
};

// Reads the arguments after the program name; false with a message for
// anything it does not understand.
bool parse_command_line(const std::vector<std::string>& args, map_options& out, std::string& why);

// The usage --help prints, made from the same tables of commands and
// options the parser reads.
std::string usage_text();

#include "command_line.h"

#include <charconv>
#include <cmath>

#include "top_picture.h"

using namespace kzx7;

const char* const usage_text =
    "usage: kzx7map check FILE [--textures textures.dat] [--format text|json]\n"
    "       kzx7map info FILE\n"
    "       kzx7map set FILE NAME=VALUE ...\n"
    "       kzx7map --version\n"
    "       kzx7map render FILE OUT.png [--textures textures.dat]\n"
    "               [--top [--scale PIXELS] [--problems] | --eye X,Y[,Z] [--angle RADIANS] [--style N]]\n"
    "The picture's format follows OUT's extension: .png, .bmp, .pcx or .tga.\n"
    "--scale is the pixels per cell from above (1..100, 50 as in the editor);\n"
    "--angle 0 looks along +x, 1.5708 along +y; --style replaces the level's sky style.\n"
    "--problems rings the cell of each finding of check (red: error, yellow: warning)\n"
    "and hatches the open cells no player can reach.\n"
    "set changes the level's name (NAME name) or a world setting (NAME as info shows\n"
    "it) and saves as the editor does, the old file kept as FILE.bak1.\n"
    "Without --textures, textures.dat is taken from the working folder, else from the folder KZX7_DATA_DIR\n"
    "names, the package's share/kzx7 or beside kzx7map.\n";

namespace {

// Numbers on the command line are read as in the C locale, whatever the
// user's: "-1.57" is the same angle under a comma-decimal locale.
bool real_number(const std::string& text, double& out) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    if (first != last && *first == '+') first++;
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (first == last || r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

bool whole_number(const std::string& text, int& out) {
    const char* first = text.c_str();
    const char* last = first + text.size();
    if (first != last && *first == '+') first++;
    int v = 0;
    const auto r = std::from_chars(first, last, v);
    if (first == last || r.ec != std::errc() || r.ptr != last) return false;
    out = v;
    return true;
}

bool eye_point(const std::string& text, vector& out) {
    std::vector<double> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        double v;
        if (!real_number(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start), v))
            return false;
        parts.push_back(v);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() < 2 || parts.size() > 3) return false;
    out = vector(parts[0], parts[1], parts.size() == 3 ? parts[2] : 0.0);
    return true;
}

}  // namespace

bool parse_command_line(const std::vector<std::string>& args, map_options& out, std::string& why) {
    if (args.empty()) {
        why = "no command given";
        return false;
    }
    const std::string& cmd = args[0];
    if (cmd == "check")
        out.command = map_command::check;
    else if (cmd == "info")
        out.command = map_command::info;
    else if (cmd == "render")
        out.command = map_command::render;
    else if (cmd == "set")
        out.command = map_command::set;
    else {
        why = "unknown command \"" + cmd + "\"";
        return false;
    }

    std::vector<std::string> files;
    bool top = false, eye = false, angle = false, style = false, scale = false;
    for (size_t i = 1; i < args.size(); i++) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) {
                why = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string v;
        if (out.command == map_command::set) {
            // Everything after the file is an assignment, a value may start with "-".
            if (files.empty())
                files.push_back(a);
            else
                out.assignments.push_back(a);
        } else if (a == "--textures" && out.command != map_command::info) {
            if (!value(out.textures_path)) return false;
        } else if (a == "--format" && out.command == map_command::check) {
            if (!value(v)) return false;
            if (v != "text" && v != "json") {
                why = "--format wants text or json, got \"" + v + "\"";
                return false;
            }
            out.json = v == "json";
        } else if (out.command != map_command::render) {
            if (a.size() > 1 && a[0] == '-') {
                why = "unknown option " + a + " for " + cmd;
                return false;
            }
            files.push_back(a);
        } else if (a == "--top") {
            top = true;
        } else if (a == "--problems") {
            out.problems = true;
        } else if (a == "--eye") {
            if (!value(v)) return false;
            if (!eye_point(v, out.eye)) {
                why = "--eye wants X,Y or X,Y,Z in world units, got \"" + v + "\"";
                return false;
            }
            eye = true;
        } else if (a == "--angle") {
            if (!value(v)) return false;
            if (!real_number(v, out.angle)) {
                why = "--angle wants a number of radians, got \"" + v + "\"";
                return false;
            }
            angle = true;
        } else if (a == "--style") {
            if (!value(v)) return false;
            if (!whole_number(v, out.style)) {
                why = "--style wants a whole number, got \"" + v + "\"";
                return false;
            }
            style = true;
        } else if (a == "--scale") {
            if (!value(v)) return false;
            if (!whole_number(v, out.scale) || out.scale < top_picture_min_scale || out.scale > top_picture_max_scale) {
                why = "--scale wants pixels per cell from " + std::to_string(top_picture_min_scale) + " to " +
                      std::to_string(top_picture_max_scale) + ", got \"" + v + "\"";
                return false;
            }
            scale = true;
        } else if (a.size() > 1 && a[0] == '-') {
            why = "unknown option " + a + " for render";
            return false;
        } else {
            files.push_back(a);
        }
    }

    if (out.command == map_command::set && (files.empty() || out.assignments.empty())) {
        why = "set wants a level file and at least one NAME=VALUE";
        return false;
    }
    const size_t wanted = out.command == map_command::render ? 2 : 1;
    if (files.size() != wanted) {
        why = cmd + (wanted == 2 ? " wants a level file and a picture file" : " wants one level file");
        return false;
    }
    out.level_path = files[0];
    if (wanted == 2) out.picture_path = files[1];

    if (top && eye) {
        why = "--top and --eye do not go together";
        return false;
    }
    if (!eye && (angle || style)) {
        why = std::string(angle ? "--angle" : "--style") + " needs --eye";
        return false;
    }
    if (out.problems && eye) {
        why = "--problems marks the view from above, not the one from --eye";
        return false;
    }
    if (eye && scale) {
        why = "--scale is for the view from above";
        return false;
    }
    out.eye_view = eye;
    out.use_style = style;
    return true;
}

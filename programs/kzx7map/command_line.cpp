/*
 * Parses kzx7map's arguments into map_options from two tables: the commands with the number of
 * file words each wants, and the options with the commands that accept them. Each option row
 * carries a taker that checks its value, writes map_options and marks options_seen; after every
 * argument is taken, the file count is checked and then the rules between options. usage_text
 * builds the usage from the same tables, so the usage and the parser list the same options in the
 * same order.
 */
#include "command_line.h"

#include <charconv>
#include <cmath>

#include "top_picture.h"

using namespace kzx7;

namespace {

// Numbers on the command line are read as in the C locale, whatever the
// user's: "-1.57" is the same angle under a comma-decimal locale.
bool real_number(const std::string& text, double& out) {
    // A leading '+' is skipped, as from_chars does not take one; the whole text must be read and
    // the value finite, so "+1.5" gives 1.5 while "1.5x", "+" and "inf" fail. `out` changes only
    // on success.
    const char* first = text.c_str();
    const char* last = first + text.size();
    if (first != last && *first == '+') first++;
    double v = 0;
    const auto r = std::from_chars(first, last, v);
    if (first == last || r.ec != std::errc() || r.ptr != last || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Same rules for an int; a number beyond int's range fails through from_chars' error code.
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

// Splits at each comma and reads every part as a number, so an empty part as in "1,,2" fails;
// "3,4" gives (3, 4, 0) and "1,2,3,4" fails on the count.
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

// Which options were given, for the rules between them.
struct options_seen {
    bool top = false, eye = false, angle = false, style = false, scale = false;
};

// What an option does with its value (empty for a flag); false with a message.
using option_taker = bool (*)(const std::string& value, map_options& out, options_seen& seen, std::string& why);

// files_wanted is how many words that are not options the command must get: 1 for a level, 2 for a
// level and a picture.
struct command_row {
    const char* name;
    map_command command;
    const char* files;  // the command's words in the usage, after its name
    size_t files_wanted;
};

// In the order the usage lists them.
const command_row commands[] = {
    {"check", map_command::check, "FILE", 1},
    {"info", map_command::info, "FILE", 1},
    {"set", map_command::set, "FILE NAME=VALUE ...", 1},
    {"render", map_command::render, "FILE OUT.png", 2},
};

// Each command owns one bit, chosen by its enum value, in an option row's commands mask.
constexpr unsigned bit(map_command c) { return 1u << static_cast<unsigned>(c); }

struct option_row {
    const char* name;
    bool takes_value;
    unsigned commands;  // bit(command) of each command that takes it
    // How the usage line shows it, with the brackets and the separator
    // before it: the options of a command follow each other in this order.
    const char* usage;
    option_taker take;
};

// The render fragments join as "[--top [--scale PIXELS] [--problems] | --eye X,Y[,Z] [--angle
// RADIANS] [--style N]]", opened by --top's row and closed by --style's, so moving a row breaks
// the brackets.
const option_row options[] = {
    {"--textures", true, bit(map_command::check) | bit(map_command::render), " [--textures textures.dat]",
     [](const std::string& v, map_options& out, options_seen&, std::string&) {
         out.textures_path = v;
         return true;
     }},
    {"--format", true, bit(map_command::check), " [--format text|json]",
     [](const std::string& v, map_options& out, options_seen&, std::string& why) {
         if (v != "text" && v != "json") {
             why = "--format wants text or json, got \"" + v + "\"";
             return false;
         }
         // Only "json" sets the flag; "text" clears it, so the last --format given wins.
         out.json = v == "json";
         return true;
     }},
    {"--top", false, bit(map_command::render), "\n               [--top",
     [](const std::string&, map_options&, options_seen& seen, std::string&) { return seen.top = true; }},
    {"--scale", true, bit(map_command::render), " [--scale PIXELS]",
     [](const std::string& v, map_options& out, options_seen& seen, std::string& why) {
         // whole_number writes out.scale before the range test, so a value out of range stays in
         // out.scale while the parse fails.
         if (!whole_number(v, out.scale) || out.scale < top_picture_min_scale || out.scale > top_picture_max_scale) {
             why = "--scale wants pixels per cell from " + std::to_string(top_picture_min_scale) + " to " +
                   std::to_string(top_picture_max_scale) + ", got \"" + v + "\"";
             return false;
         }
         return seen.scale = true;
     }},
    {"--problems", false, bit(map_command::render), " [--problems]",
     [](const std::string&, map_options& out, options_seen&, std::string&) { return out.problems = true; }},
    {"--eye", true, bit(map_command::render), " | --eye X,Y[,Z]",
     [](const std::string& v, map_options& out, options_seen& seen, std::string& why) {
         if (!eye_point(v, out.eye)) {
             why = "--eye wants X,Y or X,Y,Z in world units, got \"" + v + "\"";
             return false;
         }
         return seen.eye = true;
     }},
    {"--angle", true, bit(map_command::render), " [--angle RADIANS]",
     [](const std::string& v, map_options& out, options_seen& seen, std::string& why) {
         if (!real_number(v, out.angle)) {
             why = "--angle wants a number of radians, got \"" + v + "\"";
             return false;
         }
         return seen.angle = true;
     }},
    {"--style", true, bit(map_command::render), " [--style N]]",
     [](const std::string& v, map_options& out, options_seen& seen, std::string& why) {
         if (!whole_number(v, out.style)) {
             why = "--style wants a whole number, got \"" + v + "\"";
             return false;
         }
         return seen.style = true;
     }},
};

// What the usage says beneath the commands.
const char* const usage_notes =
    "The picture's format follows OUT's extension: .png, .bmp, .pcx or .tga.\n"
    "--scale is the pixels per cell from above (1..100, 50 as in the editor);\n"
    "--angle 0 looks along +x, 1.5708 along +y; --style replaces the level's sky style.\n"
    "--problems rings the cell of each finding of check (red: error, yellow: warning)\n"
    "and hatches the open cells no player can reach.\n"
    "set changes the level's name (NAME name) or a world setting (NAME as info shows\n"
    "it) and saves as the editor does, the old file kept as FILE.bak1.\n"
    "Without --textures, textures.dat is taken from the working folder, else from the folder KZX7_DATA_DIR\n"
    "names, the package's share/kzx7 or beside kzx7map.\n";

// A known option of another command gives nullptr here and so reaches the "unknown option" error.
const option_row* option_named(const std::string& name, map_command command) {
    for (const option_row& o : options)
        if (name == o.name && (o.commands & bit(command))) return &o;
    return nullptr;
}

// The rules between the options given.
bool options_agree(const options_seen& seen, const map_options& out, std::string& why) {
    // Checked in this order, so only the first broken rule is reported.
    if (seen.top && seen.eye) {
        why = "--top and --eye do not go together";
        return false;
    }
    if (!seen.eye && (seen.angle || seen.style)) {
        // When both --angle and --style lack --eye, the message names --angle.
        why = std::string(seen.angle ? "--angle" : "--style") + " needs --eye";
        return false;
    }
    if (out.problems && seen.eye) {
        why = "--problems marks the view from above, not the one from --eye";
        return false;
    }
    if (seen.eye && seen.scale) {
        why = "--scale is for the view from above";
        return false;
    }
    return true;
}

}  // namespace

// The first command's line starts "usage: ", the others seven spaces, lining the commands up.
std::string usage_text() {
    std::string out;
    for (const command_row& c : commands) {
        out += std::string(out.empty() ? "usage: " : "       ") + "kzx7map " + c.name + " " + c.files;
        for (const option_row& o : options)
            if (o.commands & bit(c.command)) out += o.usage;
        out += "\n";
    }
    return out + "       kzx7map --version\n" + usage_notes;
}

// On false, `why` holds one message and `out` may already be partly filled.
bool parse_command_line(const std::vector<std::string>& args, map_options& out, std::string& why) {
    if (args.empty()) {
        why = "no command given";
        return false;
    }
    const std::string& name = args[0];
    const command_row* command = nullptr;
    for (const command_row& c : commands)
        if (name == c.name) command = &c;
    if (!command) {
        why = "unknown command \"" + name + "\"";
        return false;
    }
    out.command = command->command;

    std::vector<std::string> files;
    options_seen seen;
    for (size_t i = 1; i < args.size(); i++) {
        const std::string& a = args[i];
        // After the command, set takes its first word as the file and every later one as an
        // assignment, so set accepts no options at all.
        if (out.command == map_command::set) {
            // Everything after the file is an assignment, a value may start with "-".
            if (files.empty())
                files.push_back(a);
            else
                out.assignments.push_back(a);
        } else if (const option_row* o = option_named(a, out.command)) {
            std::string value;
            if (o->takes_value) {
                if (i + 1 >= args.size()) {
                    why = a + " needs a value";
                    return false;
                }
                // The next word is taken as the value even when it starts with '-', so "--angle
                // -1.57" works.
                value = args[++i];
            }
            if (!o->take(value, out, seen, why)) return false;
        } else if (a.size() > 1 && a[0] == '-') {
            why = "unknown option " + a + " for " + name;
            return false;
        } else {
            // A lone "-" has size 1 and so counts as a file word.
            files.push_back(a);
        }
    }

    // Checked before the file count, so set gets its own message rather than the general one.
    if (out.command == map_command::set && (files.empty() || out.assignments.empty())) {
        why = "set wants a level file and at least one NAME=VALUE";
        return false;
    }
    // Both too few and too many file words fail here.
    if (files.size() != command->files_wanted) {
        why = name + (command->files_wanted == 2 ? " wants a level file and a picture file" : " wants one level file");
        return false;
    }
    out.level_path = files[0];
    if (command->files_wanted == 2) out.picture_path = files[1];
    // The option rules run only after the file words are known to be right.
    if (!options_agree(seen, out, why)) return false;
    out.eye_view = seen.eye;
    out.use_style = seen.style;
    return true;
}

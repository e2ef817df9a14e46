// libFuzzer target over `kzx7map check` on any bytes as a level file: the
// loader, the file and play checks and both report forms. Every finding of
// a loaded level names a line of the file and a cell on the grid (or none),
// and the JSON report is valid UTF-8 without a raw control character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "check_report.h"
#include "json_text.h"
#include "level_check.h"
#include "levelfile/level_loader.h"

using namespace kzx7;

namespace {

// Valid UTF-8 (no overlong forms, surrogates or values past U+10FFFF) and
// no byte below 0x20 or DEL outside an escape.
bool clean_utf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) {
            i++;
            continue;
        }
        size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (c < 0xC2 || c > 0xF4 || i + n > s.size()) return false;
        uint32_t cp = c & (0x7F >> n);
        for (size_t k = 1; k < n; k++) {
            const unsigned char d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp < 0xE000))
            return false;
        i += n;
    }
    return true;
}

// The report without its own line breaks is clean.
bool clean_report(std::string doc) {
    for (char& c : doc)
        if (c == '\n') c = ' ';
    return clean_utf8(doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string quoted = json_string(bytes);
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"' || !clean_utf8(quoted)) std::abort();

    static auto lvl = std::make_unique<level>();
    *lvl = level();
    level_settings st{10, 0, 16, 2.0, 5.0, 1};
    const load_report r = load_level_text(bytes, *lvl, st, true);
    if (!r.ok) {
        if (!clean_report(check_report(report_format::json, bytes, {load_failure(r)}, false))) std::abort();
        return 0;
    }
    long lines = 1;
    for (char c : bytes) lines += c == '\n';
    const std::vector<file_finding> found = all_problems(*lvl, st, r, 177);
    for (const file_finding& p : found) {
        const level_finding& f = p.finding;
        if (p.line < 1 || p.line > lines || f.code.empty() || f.message.empty()) std::abort();
        if (f.has_cell() && !on_grid(f.cell_x, f.cell_y)) std::abort();
        if ((f.cell_x < 0) != (f.cell_y < 0)) std::abort();
    }
    if (!clean_report(check_report(report_format::json, "kzx7.map", found, true))) std::abort();
    check_report(report_format::text, "kzx7.map", found, true);
    return 0;
}

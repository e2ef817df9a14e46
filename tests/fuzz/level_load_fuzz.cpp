// libFuzzer target over the whole level loader: any bytes as "kzx7.map".
// A failed load must leave the level exactly as it was; a successful one
// must leave it within its limits and writable again. Asked to keep every
// field, the loader takes each line the long way, and from a stream it reads
// a copy; both must come to the same level, report and notes. The converters also get the raw bytes as one
// text of any length.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "levelfile/field_reader.h"
#include "levelfile/level_file_format.h"
#include "levelfile/level_loader.h"
#include "levelfile/level_writer.h"

using namespace kzx7;

namespace {

bool same_vector(const vector& a, const vector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool same_level(const level& a, const level& b) {
    if (a.name != b.name || a.header_value != b.header_value || a.object_count != b.object_count ||
        a.nav_count != b.nav_count || std::memcmp(a.grid, b.grid, sizeof a.grid) != 0)
        return false;
    for (int i = 0; i < level_object_slots; i++) {
        const object &p = a.objects[i], &q = b.objects[i];
        if (!same_vector(p.pos, q.pos) || !same_vector(p.vel, q.vel) || !same_vector(p.home, q.home) ||
            std::memcmp(&p.factor, &q.factor, sizeof p.factor) != 0 || p.param != q.param || p.ival != q.ival ||
            p.amount != q.amount || p.tex != q.tex || p.kind != q.kind || p.weapon != q.weapon ||
            p.timer != q.timer || p.holder != q.holder || p.source != q.source || p.marked != q.marked)
            return false;
    }
    for (int i = 0; i < nav_block_size; i++) {
        const Nav_point &p = a.navs[i], &q = b.navs[i];
        if (p.type != q.type || !same_vector(p.pos, q.pos) || std::memcmp(p.next, q.next, sizeof p.next) != 0)
            return false;
    }
    return true;
}

const level& base_level() {
    static std::unique_ptr<level> l = [] {
        auto p = std::make_unique<level>();
        p->name = "Base";
        for (int x = 0; x < grid_size; x++)
            for (int y = 0; y < grid_size; y++) p->grid[x][y] = {x + 256, y};
        p->object_count = 4;
        for (int i = 0; i < 4; i++) p->objects[i].tex = i;
        p->nav_count = 2;
        p->navs[0].type = p->navs[1].type = 1;
        return p;
    }();
    return *l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    str_to_int(bytes.c_str());
    str_to_float(bytes.c_str());

    // The loader reads the fuzzer's own bytes, so that a read past them is caught.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static level l;
    l = base_level();
    level_settings st{1, 2, 3, 4.5, 6.5, 7};
    const load_report r = load_level_text(text, l, st);

    // Field by field, and through a stream: the same level, report and notes.
    static level k;
    for (int way = 0; way < 2; way++) {
        k = base_level();
        level_settings kst{1, 2, 3, 4.5, 6.5, 7};
        std::istringstream in(bytes);
        const load_report rk = way == 0 ? load_level_text(text, k, kst, true) : load_level(in, k, kst);
        if (rk.ok != r.ok || !same_level(k, l) || std::memcmp(&kst, &st, sizeof st) != 0 ||
            rk.problem.line != r.problem.line || rk.problem.message != r.problem.message ||
            rk.notes.size() != r.notes.size() || rk.notes_left_out != r.notes_left_out)
            std::abort();
        for (size_t i = 0; i < r.notes.size(); i++)
            if (rk.notes[i].line != r.notes[i].line || rk.notes[i].message != r.notes[i].message) std::abort();
    }

    if (!r.ok) {
        if (!same_level(l, base_level()) || st.of(moon_sun) != 3 || st.of(ceiling_height) != 4.5) std::abort();
        if (r.problem.line < 1 || r.problem.message.empty()) std::abort();
        return 0;
    }
    if (l.name.size() > static_cast<size_t>(level_name_max)) std::abort();
    if (l.object_count < 0 || l.object_count > level_object_slots) std::abort();
    if (l.nav_count < 0 || l.nav_count > nav_block_size) std::abort();
    for (int i = 0; i < level_object_slots; i++) {
        if (i < l.object_count && !same_vector(l.objects[i].home, l.objects[i].pos)) std::abort();
        if (i >= l.object_count && l.objects[i].tex != -1) std::abort();
    }
    const std::string written = level_text(l, st);
    long line_feeds = 0;
    for (char c : written) line_feeds += c == '\n';
    if (line_feeds < level_file_fixed_lines + l.object_count + l.nav_count) std::abort();
    return 0;
}

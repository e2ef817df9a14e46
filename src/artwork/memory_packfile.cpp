/*
 * Serves Allegro's packfile calls from a memory_bytes block: each callback reads or moves the
 * block's `pos`, its only state, so after Allegro is done the caller reads `pos` to learn how far
 * it got. Writes always fail and no error is ever reported.
 */
#include "artwork/internal/memory_packfile.h"

#include <allegro.h>

#include <cstring>

namespace kzx7 {

namespace {

memory_bytes& of(void* userdata) { return *static_cast<memory_bytes*>(userdata); }

int memory_fclose(void*) { return 0; }

int memory_getc(void* userdata) {
    memory_bytes& m = of(userdata);
    return m.pos < m.size ? m.data[m.pos++] : EOF;
}

int memory_ungetc(int c, void* userdata) {
    memory_bytes& m = of(userdata);
    // Steps back one byte rather than storing c, so the next read returns the byte already there;
    // at position 0 there is nothing to step back to.
    if (m.pos == 0 || c == EOF) return EOF;
    m.pos--;
    return c;
}

long memory_fread(void* p, long n, void* userdata) {
    memory_bytes& m = of(userdata);
    if (n <= 0) return 0;
    const std::size_t left = m.size - m.pos;
    const std::size_t take = static_cast<std::size_t>(n) < left ? static_cast<std::size_t>(n) : left;
    if (take) std::memcpy(p, m.data + m.pos, take);
    m.pos += take;
    return static_cast<long>(take);
}

int memory_putc(int, void*) { return EOF; }
long memory_fwrite(const void*, long, void*) { return 0; }

// Packfiles only seek forward, from the current position.
int memory_fseek(void* userdata, int offset) {
    memory_bytes& m = of(userdata);
    // A seek past the end gives -1 and leaves pos as it was; a seek to exactly the end is allowed.
    if (offset < 0 || static_cast<std::size_t>(offset) > m.size - m.pos) return -1;
    m.pos += static_cast<std::size_t>(offset);
    return 0;
}

int memory_feof(void* userdata) {
    memory_bytes& m = of(userdata);
    return m.pos >= m.size;
}

int memory_ferror(void*) { return 0; }

const PACKFILE_VTABLE memory_vtable = {memory_fclose, memory_getc,  memory_ungetc, memory_fread, memory_putc,
                                       memory_fwrite, memory_fseek, memory_feof,   memory_ferror};

}  // namespace

PACKFILE* open_memory_packfile(memory_bytes& bytes) { return pack_fopen_vtable(&memory_vtable, &bytes); }

}  // namespace kzx7

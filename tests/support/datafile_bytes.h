// Small Allegro datafiles built byte by byte, for tests that need one
// particular fault in an otherwise well-formed file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

using bytes = std::vector<unsigned char>;

inline void put32(bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<unsigned char>(v >> shift));
}
inline void put16(bytes& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}
inline void put_id(bytes& b, const char* id) { b.insert(b.end(), id, id + 4); }
inline bytes operator+(bytes a, const bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A "NAME" property.
inline bytes name_property(const std::string& name) {
    bytes b;
    put_id(b, "prop");
    put_id(b, "NAME");
    put32(b, static_cast<std::uint32_t>(name.size()));
    b.insert(b.end(), name.begin(), name.end());
    return b;
}

// An object stored as it is: type, both sizes, body.
inline bytes object(const char* type, const bytes& body) {
    bytes b;
    put_id(b, type);
    put32(b, static_cast<std::uint32_t>(body.size()));
    put32(b, static_cast<std::uint32_t>(body.size()));
    return b + body;
}

// An LZSS stream of literals only: each flag byte 0xff announces eight
// bytes copied as they are.
inline bytes literal_lzss(const bytes& body) {
    bytes s;
    for (std::size_t i = 0; i < body.size(); i += 8) {
        s.push_back(0xff);
        for (std::size_t k = i; k < i + 8 && k < body.size(); k++) s.push_back(body[k]);
    }
    return s;
}

// An object stored as the LZSS stream `stream` that unpacks to `unpacked`
// bytes.
inline bytes stream_object(const char* type, const bytes& stream, std::size_t unpacked) {
    bytes b;
    put_id(b, type);
    put32(b, static_cast<std::uint32_t>(stream.size()));
    put32(b, static_cast<std::uint32_t>(-static_cast<std::int64_t>(unpacked)));
    return b + stream;
}

// An object stored packed; `extra` bytes of junk after the stream make the
// stored size disagree with what the stream takes.
inline bytes packed_object(const char* type, const bytes& body, std::size_t extra = 0) {
    bytes stream = literal_lzss(body);
    stream.insert(stream.end(), extra, 0x5a);
    return stream_object(type, stream, body.size());
}

// The body of a datafile: the count, then the objects.
inline bytes datafile_body(const std::vector<bytes>& objects) {
    bytes b;
    put32(b, static_cast<std::uint32_t>(objects.size()));
    for (const bytes& o : objects) b = b + o;
    return b;
}

// A whole datafile, unpacked.
inline bytes datafile(const std::vector<bytes>& objects) {
    bytes b;
    put_id(b, "slh.");
    put_id(b, "ALL.");
    return b + datafile_body(objects);
}

// A whole datafile packed as one LZSS stream after "slh!".
inline bytes packed_datafile(const std::vector<bytes>& objects) {
    bytes inside;
    put_id(inside, "ALL.");
    bytes b;
    put_id(b, "slh!");
    return b + literal_lzss(inside + datafile_body(objects));
}

// 256 colours of grey, 0..63.
inline bytes palette_body() {
    bytes b;
    for (int i = 0; i < 256; i++) b.insert(b.end(), {static_cast<unsigned char>(i / 4), static_cast<unsigned char>(i / 4),
                                                      static_cast<unsigned char>(i / 4), 0});
    return b;
}

// An 8-bit RLE sprite from its rows of runs (n > 0: n pixels of colour 7
// follow; n < 0: skip -n); each row gets its 0 at the end.
inline bytes rle_body(int w, const std::vector<std::vector<int>>& rows, int bits = 8) {
    bytes runs;
    for (const auto& row : rows) {
        for (int n : row) {
            runs.push_back(static_cast<unsigned char>(static_cast<signed char>(n)));
            if (n > 0) runs.insert(runs.end(), static_cast<std::size_t>(n), 7);
        }
        runs.push_back(0);
    }
    bytes b;
    put16(b, static_cast<std::uint16_t>(bits));
    put16(b, static_cast<std::uint16_t>(w));
    put16(b, static_cast<std::uint16_t>(rows.size()));
    put32(b, static_cast<std::uint32_t>(runs.size()));
    return b + runs;
}

// An 8-bit bitmap of w x h pixels (or `pixels` bytes of them).
inline bytes bitmap_body(int w, int h, long pixels = -1, int bits = 8) {
    bytes b;
    put16(b, static_cast<std::uint16_t>(bits));
    put16(b, static_cast<std::uint16_t>(w));
    put16(b, static_cast<std::uint16_t>(h));
    b.insert(b.end(), static_cast<std::size_t>(pixels < 0 ? long(w) * h : pixels), 3);
    return b;
}

// A sample; bits < 0 is stereo. `data` bytes of sound (by default what
// the length needs).
inline bytes sample_body(int bits, int frequency, std::int32_t length, long data = -1) {
    bytes b;
    put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(bits)));
    put16(b, static_cast<std::uint16_t>(frequency));
    put32(b, static_cast<std::uint32_t>(length));
    const long channels = bits < 0 ? 2 : 1;
    const long bytes_per = (bits < 0 ? -bits : bits) / 8;
    b.insert(b.end(), static_cast<std::size_t>(data < 0 ? length * channels * bytes_per : data), 0x80);
    return b;
}

inline bytes raw(std::initializer_list<unsigned char> list) { return bytes(list); }

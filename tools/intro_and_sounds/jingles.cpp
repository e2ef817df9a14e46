/*
 * Synthesises the game's short jingles and writes them as WAV files. melody turns note frequencies
 * into 16-bit samples, one equal-length decaying tone per note. winning and losing only choose the
 * notes and the note length. write_wav puts any sample vector behind a 44-byte RIFF header.
 */
#include "jingles.h"

#include <cmath>
#include <cstdio>

namespace jingles {

std::vector<int16_t> melody(const std::vector<double>& notes, double note_seconds) {
    // Truncated to whole samples, so 0.14 s gives 3087 samples per note.
    const int per_note = static_cast<int>(note_seconds * sample_rate);
    const int fade = sample_rate / 200;  // 5 ms edges keep the joins click-free
    std::vector<int16_t> pcm;
    pcm.reserve(per_note * notes.size());
    for (double f : notes) {
        double phase = 0;
        for (int i = 0; i < per_note; i++) {
            double t = double(i) / sample_rate;
            // The tone decays to e^-3, about 5%, by the note's end, and the two ramps below then
            // pull both edges to zero.
            double env = std::exp(-3.0 * t / note_seconds);
            if (i < fade) env *= double(i) / fade;
            if (per_note - i < fade) env *= double(per_note - i) / fade;
            // The phase restarts at 0 for each note, so every note begins at a zero crossing.
            phase += 2 * M_PI * f / sample_rate;
            double v = 0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase);
            // With weights 0.8 + 0.2, |v| stays at or below 1, so the peak stays at 20000, inside
            // int16_t.
            pcm.push_back(static_cast<int16_t>(v * env * 20000));
        }
    }
    return pcm;
}

std::vector<int16_t> winning() { return melody({523.25, 659.25, 783.99, 1046.50}, 0.14); }
std::vector<int16_t> losing() { return melody({392.00, 329.63, 261.63, 196.00}, 0.18); }

static void put32(std::FILE* f, uint32_t v) {
    for (int i = 0; i < 4; i++) std::fputc((v >> (8 * i)) & 0xff, f);
}
static void put16(std::FILE* f, uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}

bool write_wav(const std::string& path, const std::vector<int16_t>& pcm) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const uint32_t data_bytes = static_cast<uint32_t>(pcm.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the samples.
    put32(f, 36 + data_bytes);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 1);  // mono
    put32(f, sample_rate);
    put32(f, sample_rate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fputs("data", f);
    put32(f, data_bytes);
    for (int16_t s : pcm) put16(f, static_cast<uint16_t>(s));
    return std::fclose(f) == 0;
}

}  // namespace jingles

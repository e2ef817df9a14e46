// Short jingles synthesised as 16-bit mono PCM: a run of notes, each a
// softly enveloped tone with one overtone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace jingles {

constexpr int sample_rate = 22050;

// The notes' frequencies in Hz, each `note_seconds` long.
std::vector<int16_t> melody(const std::vector<double>& notes, double note_seconds);
// Rising: C5 E5 G5 C6. Falling: G4 E4 C4 G3.
std::vector<int16_t> winning();
std::vector<int16_t> losing();
// Writes a RIFF WAV file (PCM, 16-bit, mono); false on failure.
bool write_wav(const std::string& path, const std::vector<int16_t>& pcm);

}  // namespace jingles

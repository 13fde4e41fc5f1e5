#pragma once
// Length of a sound file from its header alone, without decoding: WAV (RIFF) and Ogg (Vorbis or
// Opus). Deterministic, so headless runs time their sounds exactly as the window build does.
#include <optional>
#include <string>

namespace platform {

// Seconds of sound, or nullopt when the file is missing, truncated or of another format.
std::optional<double> readClipLength(const std::string& file);

}  // namespace platform

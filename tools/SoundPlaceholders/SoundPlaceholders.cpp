// Writes a placeholder clip for every sound of the game (but None and
// Silent) into a folder, as "<name>.wav" (16-bit mono PCM): music and
// background loops are quiet two-second chords, the looping kitchen sounds a
// soft one-second rustle, everything else a short tone whose pitch follows
// the sound's number. A file is rewritten only when its bytes change.
// Usage: pd_sound_placeholders <output folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Main/Managers/AudioManager/SoundType.h"

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

enum class Kind { Tone, Rustle, Music };

Kind KindOf(const std::string& name, int value) {
  if (name.find("Music") != std::string::npos || name.find("Background") != std::string::npos)
    return Kind::Music;
  // The kitchen's looping sounds: from StartFryingFastFoodSteak1 to JuicePouring10.
  if (value >= static_cast<int>(game::SoundType::StartFryingFastFoodSteak1) &&
      value <= static_cast<int>(game::SoundType::JuicePouring10))
    return Kind::Rustle;
  return Kind::Tone;
}

// A fade of `ramp` seconds at both ends of a note of `length` seconds.
double Envelope(double t, double length, double ramp) {
  if (t < ramp) return t / ramp;
  if (t > length - ramp) return std::max(0.0, (length - t) / ramp);
  return 1.0;
}

std::vector<double> Tone(int value) {
  const double length = 0.18 + 0.02 * (value % 4);
  const double frequency = 330.0 * std::pow(2.0, (value % 24) / 12.0);
  std::vector<double> samples(static_cast<size_t>(length * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double decay = std::exp(-6.0 * t / length);
    samples[i] = 0.3 * decay * Envelope(t, length, 0.005) *
                 (std::sin(2 * kPi * frequency * t) + 0.3 * std::sin(4 * kPi * frequency * t));
  }
  return samples;
}

std::vector<double> Rustle(int value) {
  const double length = 1.0;
  std::vector<double> samples(static_cast<size_t>(length * kRate));
  uint32_t state = 0x9E3779B9u ^ static_cast<uint32_t>(value * 2654435761u);
  double low = 0.0;
  const double smoothing = 0.05 + 0.01 * (value % 8);
  for (size_t i = 0; i < samples.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = static_cast<double>(state >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    low += smoothing * (noise - low);
    const double t = static_cast<double>(i) / kRate;
    samples[i] = 0.12 * low * Envelope(t, length, 0.02);
  }
  return samples;
}

std::vector<double> Music(int value) {
  // Four notes of a major chord on a root that follows the sound's number.
  const double root = 196.0 * std::pow(2.0, (value % 7) / 12.0);
  const double steps[4] = {0, 4, 7, 12};
  const double note = 0.5;
  std::vector<double> samples(static_cast<size_t>(4 * note * kRate));
  for (size_t i = 0; i < samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const int n = std::min(3, static_cast<int>(t / note));
    const double local = t - n * note;
    const double frequency = root * std::pow(2.0, steps[n] / 12.0);
    samples[i] = 0.08 * Envelope(local, note, 0.03) *
                 (std::sin(2 * kPi * frequency * t) + 0.5 * std::sin(2 * kPi * root * t));
  }
  return samples;
}

void PutWord(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>((value >> (8 * i)) & 0xFF));
}

std::vector<uint8_t> Wav(const std::vector<double>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  PutWord(out, 36 + dataBytes, 4);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutWord(out, 16, 4);        // format block size
  PutWord(out, 1, 2);         // PCM
  PutWord(out, 1, 2);         // mono
  PutWord(out, kRate, 4);     // sample rate
  PutWord(out, kRate * 2, 4); // bytes a second
  PutWord(out, 2, 2);         // bytes a sample frame
  PutWord(out, 16, 2);        // bits a sample
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  PutWord(out, dataBytes, 4);
  for (double s : samples) {
    const double clamped = std::max(-1.0, std::min(1.0, s));
    PutWord(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0))), 2);
  }
  return out;
}

bool WriteIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (in) {
    std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (old == bytes) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  std::filesystem::path folder(argv[1]);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int written = 0;
  for (const engine::EnumMember& member : engine::EnumOf<game::SoundType>().Members()) {
    const auto type = static_cast<game::SoundType>(member.value);
    if (type == game::SoundType::None || type == game::SoundType::Silent) continue;
    const int value = static_cast<int>(member.value);
    std::vector<double> samples;
    switch (KindOf(member.name, value)) {
      case Kind::Tone:
        samples = Tone(value);
        break;
      case Kind::Rustle:
        samples = Rustle(value);
        break;
      case Kind::Music:
        samples = Music(value);
        break;
    }
    if (!WriteIfChanged(folder / (member.name + ".wav"), Wav(samples))) {
      std::fprintf(stderr, "cannot write %s\n", (folder / (member.name + ".wav")).c_str());
      return 1;
    }
    ++written;
  }
  std::printf("%d placeholder sounds in %s\n", written, folder.c_str());
  return 0;
}

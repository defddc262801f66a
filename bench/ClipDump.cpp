// Synthesises every clip and prints how long it took, its length, peak and loudness.
// With a folder argument it also writes each clip there as a WAV file and a spectrogram
// PNG (time left to right, 0 to 11 kHz bottom to top) to listen to and look at.
//   build/bench/ClipDump [OUT_DIR [-v]]   (-v: loudness every 50 ms)
//   build/bench/ClipDump --play NAME      plays one clip through the sound card
#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/Clips.h"
#include "engine/platform/SdlAudioDevice.h"
#include "game/sounds/SoundRecipes.h"
#include <thread>

namespace {

// The low byte goes first because WAV fields are little-endian, and shifting keeps that order
// whatever the host's own byte order is.
void Put16(std::ofstream& f, uint16_t v) { f.put(char(v & 255)).put(char(v >> 8)); }
void Put32(std::ofstream& f, uint32_t v) { Put16(f, uint16_t(v & 65535)), Put16(f, uint16_t(v >> 16)); }

void WriteWav(const std::string& path, const nl::AudioClip& c) {
    std::ofstream f(path, std::ios::binary);
    uint32_t bytes = uint32_t(c.samples.size() * 2);
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data header make 36, plus the samples.
    f.write("RIFF", 4), Put32(f, 36 + bytes), f.write("WAVEfmt ", 8), Put32(f, 16), Put16(f, 1), Put16(f, 1);
    Put32(f, uint32_t(c.sampleRate)), Put32(f, uint32_t(c.sampleRate * 2)), Put16(f, 2), Put16(f, 16);
    f.write("data", 4), Put32(f, bytes);
    // The clamp has to come before the conversion: a sample of 1.2 would scale to 39320, which
    // doesn't fit 16 bits and would come out negative, heard as a click.
    for (float s : c.samples) Put16(f, uint16_t(int16_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, s)) * 32767.0f))));
}

// Bitwise CRC-32, low bit first. The subtraction gives a mask of all ones when the low bit is set
// and zero otherwise, so the polynomial is applied without a branch. The result is not yet
// inverted; Chunk does that last step.
uint32_t Crc(const unsigned char* p, size_t n, uint32_t c = 0xffffffffu) {
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c;
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// joined buffer. PNG numbers are big-endian, unlike the WAV ones above.
void Chunk(std::ofstream& f, const char* type, const std::vector<unsigned char>& data) {
    auto be = [&](uint32_t v) { f.put(char(v >> 24)).put(char(v >> 16)).put(char(v >> 8)).put(char(v)); };
    be(uint32_t(data.size()));
    std::vector<unsigned char> all(type, type + 4);
    all.insert(all.end(), data.begin(), data.end());
    f.write(reinterpret_cast<const char*>(all.data()), long(all.size()));
    be(Crc(all.data(), all.size()) ^ 0xffffffffu);
}

// Grey-scale PNG with stored (uncompressed) deflate blocks.
void WritePng(const std::string& path, int w, int h, const std::vector<unsigned char>& grey) {
    std::ofstream f(path, std::ios::binary);
    f.write("\x89PNG\r\n\x1a\n", 8);
    std::vector<unsigned char> ihdr = {0, 0, 0, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) ihdr[i] = (unsigned char)(w >> (24 - 8 * i)), ihdr[4 + i] = (unsigned char)(h >> (24 - 8 * i));
    Chunk(f, "IHDR", ihdr);
    std::vector<unsigned char> raw;
    for (int y = 0; y < h; ++y) {
        // Each PNG row starts with a filter byte, and 0 means the pixels are stored as they are.
        // The raw data is therefore h * (w + 1) bytes.
        raw.push_back(0);
        raw.insert(raw.end(), grey.begin() + long(y) * w, grey.begin() + long(y + 1) * w);
    }
    std::vector<unsigned char> z = {0x78, 0x01};
    uint32_t a = 1, b = 0;
    // Adler-32 over the raw rows, filter bytes included. The order matters: b adds the value of a
    // that was just updated.
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465. The test
    // for offset 0 still lets empty data write one final block.
    for (size_t off = 0; off < raw.size() || off == 0; off += 65535) {
        size_t n = std::min<size_t>(65535, raw.size() - off);
        z.push_back(off + n >= raw.size() ? 1 : 0);
        z.push_back((unsigned char)(n & 255)), z.push_back((unsigned char)(n >> 8));
        z.push_back((unsigned char)(~n & 255)), z.push_back((unsigned char)((~n >> 8) & 255));
        z.insert(z.end(), raw.begin() + long(off), raw.begin() + long(off + n));
        if (off + n >= raw.size()) break;
    }
    uint32_t ad = (b << 16) | a;
    for (int i = 3; i >= 0; --i) z.push_back((unsigned char)(ad >> (8 * i)));
    Chunk(f, "IDAT", z);
    Chunk(f, "IEND", {});
}

// In-place radix-2 transform; the length must be a power of two, as the 512 of WriteSpectrogram
// is.
void Fft(std::vector<std::complex<float>>& a) {
    size_t n = a.size();
    // Here j counts in step with i but with its bits reversed: for n = 8, i = 1, 2, 3 gives j = 4,
    // 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<float> w(std::cos(-6.2831853f / float(len)), std::sin(-6.2831853f / float(len)));
        for (size_t i = 0; i < n; i += len) {
            std::complex<float> wn(1);
            for (size_t k = 0; k < len / 2; ++k, wn *= w) {
                auto u = a[i + k], v = a[i + k + len / 2] * wn;
                a[i + k] = u + v, a[i + k + len / 2] = u - v;
            }
        }
    }
}

void WriteSpectrogram(const std::string& path, const nl::AudioClip& c) {
    const int n = 512, hop = 96, h = n / 2;
    // A column starts every 96 samples and looks at 512, so neighbours overlap. One second at
    // 22050 Hz gives 229 columns, and a clip shorter than one hop still gets one.
    int w = std::max(1, int(c.samples.size()) / hop);
    std::vector<unsigned char> img(size_t(w) * h);
    std::vector<std::complex<float>> buf(n);
    for (int x = 0; x < w; ++x) {
        for (int i = 0; i < n; ++i) {
            size_t k = size_t(x) * hop + size_t(i);
            float s = k < c.samples.size() ? c.samples[k] : 0.0f;
            // The Hann window fades both ends of the slice to zero, so that its cut edges don't
            // smear energy over all the rows.
            buf[i] = s * (0.5f - 0.5f * std::cos(6.2831853f * float(i) / float(n)));
        }
        Fft(buf);
        for (int y = 0; y < h; ++y) {
            float db = 20.0f * std::log10(std::abs(buf[y]) + 1e-6f);
            // Maps -30 dB to black and +30 dB to white, with 0 dB at 127; the next line clamps
            // what lies outside. The small term above keeps the logarithm of silence finite.
            int v = int((db + 30.0f) * 255.0f / 60.0f);
            img[size_t(h - 1 - y) * w + x] = (unsigned char)std::max(0, std::min(255, v));
        }
    }
    WritePng(path, w, h, img);
}

}  // namespace

int Play(const std::string& name) {
    const nl::AudioClip* clip = nl::Clips::Get(name);
    if (!clip) return 1;
    nl::AudioMixer mixer;
    nl::SdlAudioDevice device(mixer);
    if (!device.Open()) return 1;
    // The mixer is declared before the device that was given it, so it is destroyed after it.
    unsigned v = mixer.Start(*clip, 1.0f, 1.0f, false, nullptr);
    while (mixer.VoicePlaying(v)) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The voice may end in the mixer before the sound card has played the last block, so the
    // device stays open a little longer.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}

int main(int argc, char** argv) {
    nl::SoundRecipes::Install();
    if (argc > 2 && std::string(argv[1]) == "--play") return Play(argv[2]);
    std::string out = argc > 1 ? argv[1] : "";
    bool verbose = argc > 2;
    double total = 0;
    std::printf("%-16s %7s %6s %6s %8s\n", "clip", "length", "peak", "rms", "synth ms");
    for (auto& e : nl::ClipSynth::Catalogue()) {
        nl::AudioClip c;
        auto t0 = std::chrono::steady_clock::now();
        nl::ClipSynth::Make(e.name, c);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        total += ms;
        double sum = 0, peak = 0;
        for (float s : c.samples) sum += double(s) * s, peak = std::fmax(peak, std::fabs(s));
        std::printf("%-16s %6.2fs %6.3f %6.3f %8.2f\n", e.name, c.length(), peak, std::sqrt(sum / double(c.samples.size())), ms);
        if (verbose) {
            // Loudness every 50 ms in dB below full scale, to see the envelope.
            std::string line;
            // At 22050 Hz this is 1102 samples. The last, shorter step is averaged over its own
            // length, and 1e-12 holds silence at -120 dB.
            size_t step = size_t(c.sampleRate / 20);
            for (size_t i = 0; i < c.samples.size(); i += step) {
                double e = 0;
                size_t n = std::min(step, c.samples.size() - i);
                for (size_t k = 0; k < n; ++k) e += double(c.samples[i + k]) * c.samples[i + k];
                double db = 10 * std::log10(e / double(n) + 1e-12);
                line += " " + std::to_string(int(std::lround(db)));
            }
            std::printf("   %s\n", line.c_str());
        }
        if (!out.empty()) {
            WriteWav(out + "/" + e.name + ".wav", c);
            WriteSpectrogram(out + "/" + e.name + ".png", c);
        }
    }
    std::printf("all clips: %.1f ms\n", total);
}

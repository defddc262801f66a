#pragma once
// A sound: mono float samples at a sample rate. The game's clips are made in code.
#include <string>
#include <vector>

namespace nl {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;
    double length() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }
};

}  // namespace nl

// What mixing costs: one 1024-frame block (23 ms of sound at 44.1 kHz) with many voices
// playing synthesised clips, resampled from 22.05 kHz, some looping, as the audio
// callback would render it.
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "game/sounds/SoundRecipes.h"
#include "engine/audio/Clips.h"

int main() {
    nl::SoundRecipes::Install();
    const char* names[] = {"drone", "water_tap", "generator", "growl", "door_open", "step_wood", "revolver_shot", "whispers"};
    std::vector<float> out(2048);
    for (int voices : {8, 32, 64}) {
        nl::AudioMixer mixer(44100);
        for (int i = 0; i < voices; ++i) mixer.Start(*nl::Clips::Get(names[i % 8]), 0.5f, 0.9f + 0.01f * float(i % 20), true, nullptr);
        const int blocks = 2000;
        auto t0 = std::chrono::steady_clock::now();
        for (int b = 0; b < blocks; ++b) {
            mixer.Update();
            mixer.Render(out.data(), 1024);
        }
        double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count() / blocks;
        std::printf("%2d voices: %7.1f us per 1024-frame block (%.2f%% of its 23.2 ms)\n", voices, us, us / 232.2);
    }
}

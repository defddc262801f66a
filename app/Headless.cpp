/*
 * Runs the game loop without a window in one of two ways. A play script goes to a PlayRunner,
 * which returns before the engine below is made; otherwise an Engine steps from a start scene for
 * a set number of frames. A script that fails to load or an unknown scene name ends with exit code
 * 2.
 */
#include "app/Headless.h"

#include <cstdio>

#include "app/PlayScript.h"
#include "app/TestRooms.h"
#include "engine/ui/HouseAdProvider.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/Clips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/GameScenes.h"

namespace nl {

int RunHeadless(const Options& o) {
    // No sound card here: the mixer runs silently on the frame clock, so sounds still
    // start, end and stop with their objects as they would be heard.
    AudioMixer mixer;
    mixer.SetFrameClock(true);
    mixer.Install();
    HeadlessPlatform platform;
    if (!o.playFile.empty()) {
        PlayScript script;
        std::string error;
        if (!script.LoadFile(o.playFile, &error)) {
            std::fprintf(stderr, "nightlatch: %s\n", error.c_str());
            return 2;
        }
        PlayRunner runner(o);
        if (o.testRooms) runner.extraScenes = RegisterTestRooms;
        return runner.Run(script);
    }
    Engine engine(platform);
    platform.rewardedAds = std::make_unique<HouseAdProvider>(engine);
    engine.settings.Open(o.dataDir.empty() ? platform.DefaultDataDir() : o.dataDir, o.fresh);
    RegisterGameScenes(engine.scenes);
    Clips::MakeInBackground();
    if (o.testRooms) RegisterTestRooms(engine.scenes);
    // Without a name the scene at index 0 starts. The lookup needs the scenes registered above.
    int start = o.startScene.empty() ? 0 : engine.scenes.BuildIndexOf(o.startScene);
    if (start < 0) {
        std::fprintf(stderr, "nightlatch: no scene named \"%s\"\n", o.startScene.c_str());
        return 2;
    }
    engine.scenes.LoadNow(start);
    // A quit request ends the run early, still with exit code 0.
    for (int i = 0; i < o.screenshotFrame && !platform.quitRequested(); ++i) engine.Frame(1.0 / 60.0);
    engine.Shutdown();
    return 0;
}

}  // namespace nl

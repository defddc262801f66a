#include "engine/audio/Clips.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace nl {

namespace {
struct Registry {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> reported;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

const AudioClip* Clips::Get(std::string_view name) {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (auto it = r.clips.find(name); it != r.clips.end()) return it->second.get();
    auto clip = std::make_unique<AudioClip>();
    if (!ClipSynth::Make(name, *clip)) {
        if (r.reported.insert(std::string(name)).second) LogWarning("audio: no clip named \"" + std::string(name) + "\"");
        return nullptr;
    }
    const AudioClip* p = clip.get();
    r.clips.emplace(std::string(name), std::move(clip));
    return p;
}

void Clips::BuildAll() {
    for (const auto& e : ClipSynth::Catalogue()) Get(e.name);
}

}  // namespace nl

#include "engine/audio/Clips.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

namespace nl {

namespace {

struct Registry {
    std::mutex mutex;
    std::condition_variable made;  // a clip was published
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> inProgress;
    std::set<std::string, std::less<>> reported;
    double callerMs = 0;
    std::vector<std::thread> workers;
    std::atomic<size_t> next{0};  // the catalogue entry the workers take next
    std::atomic<bool> stop{false};

    // The recipe table is made first, so it outlives a worker still reading it at exit.
    Registry() { ClipSynth::Catalogue(); }
    ~Registry() {
        stop = true;
        for (auto& w : workers)
            if (w.joinable()) w.join();
    }

    // Makes the clip unless it is there or being made; with `wait`, waits for one that is
    // being made. Returns it (null for an unknown name). Lock held on entry and exit.
    const AudioClip* Obtain(std::unique_lock<std::mutex>& lock, std::string_view name, bool wait, bool caller) {
        for (;;) {
            if (auto it = clips.find(name); it != clips.end()) return it->second.get();
            if (!inProgress.count(name)) break;
            if (!wait) return nullptr;
            made.wait(lock);
        }
        const std::string key(name);
        inProgress.insert(key);
        lock.unlock();
        const auto t0 = std::chrono::steady_clock::now();
        auto clip = std::make_unique<AudioClip>();
        const bool ok = ClipSynth::Make(key, *clip);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        lock.lock();
        inProgress.erase(key);
        if (caller) callerMs += ms;
        const AudioClip* p = nullptr;
        if (ok) p = clips.emplace(key, std::move(clip)).first->second.get();
        made.notify_all();
        if (!ok && reported.insert(key).second) LogWarning("audio: no clip named \"" + key + "\"");
        return p;
    }
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

const AudioClip* Clips::Get(std::string_view name) {
    Registry& r = registry();
    std::unique_lock lock(r.mutex);
    return r.Obtain(lock, name, true, true);
}

void Clips::BuildAll() {
    for (const auto& e : ClipSynth::Catalogue()) Get(e.name);
}

void Clips::MakeInBackground() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    if (!r.workers.empty()) return;
    // A few workers where there are cores to spare (a phone has at least two), one at least.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned n = cores > 2 ? std::min(3u, cores - 1) : 1u;
    for (unsigned i = 0; i < n; ++i)
        r.workers.emplace_back([&r] {
            const auto& all = ClipSynth::Catalogue();
            for (size_t k = r.next++; k < all.size() && !r.stop; k = r.next++) {
                std::unique_lock lock(r.mutex);
                r.Obtain(lock, all[k].name, false, false);
            }
        });
}

double Clips::MakingMsOnCallers() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    return r.callerMs;
}

}  // namespace nl

#pragma once
// Runs a scene's timed routines. One per scene; dies with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace nl {

class Behaviour;
class GameObject;
struct Time;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait, then keeps it. The owner's object
    // decides its lifetime: deactivating or destroying the object stops the routine.
    // Returns an id usable with Stop (0 if the routine finished at once).
    unsigned Start(Routine routine, const Behaviour* owner, std::string name);

    // Resumes every routine whose wait has run out. Called once per frame.
    void Tick();

    void Stop(unsigned id);
    void StopOwnedBy(const Behaviour* owner);
    void StopOnObject(const GameObject* object);
    void StopAll();

    struct Info {
        unsigned id;
        std::string name;
        const Behaviour* owner;
        WaitKind wait;
        double wakeAt;
    };
    // Live routines with their names, for the debug listing.
    std::vector<Info> List() const;
    size_t Count() const;

    const Time& time() const { return time_; }

private:
    struct Entry {
        unsigned id;
        Routine::Handle handle;
        const Behaviour* owner;
        const GameObject* object;
        std::string name;
        bool dead = false;     // stopped; its frame is destroyed once it is not running
        bool running = false;  // inside a resume (a routine may stop itself or start others)
    };
    bool Ready(const Entry& e) const;
    void Resume(Entry& e);
    void Kill(Entry& e);
    void Sweep();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> entries_;
    unsigned nextId_ = 1;
    int ticking_ = 0;
};

}  // namespace nl

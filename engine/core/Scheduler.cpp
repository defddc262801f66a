/*
 * Keeps a scene's coroutines and resumes each one when its wait is over. An awaiter's
 * await_suspend records in the promise what the routine waits for; Tick asks Ready about that
 * record and hands due entries to Resume, which runs them to their next suspension. Stopping goes
 * through Kill, which marks an entry dead and destroys its frame unless the routine is running, in
 * which case Resume does so afterwards. Dead entries leave the list in Sweep, held back while a
 * tick walks it.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace nl {

void Routine::promise_type::unhandled_exception() {
    // A routine that throws ends there; the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError(std::string("routine ended by an exception: ") + e.what());
    } catch (...) {
        LogError("routine ended by an unknown exception");
    }
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Seconds;
    // At time 2.0 a wait of 0.5 gives wakeAt 2.5, a point on the scene clock, so the wait doesn't
    // drift with the number of ticks.
    p.wakeAt = (p.scheduler ? p.scheduler->time().time : 0) + seconds;
}

void WaitNextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::NextFrame;
    p.readyFrame = (p.scheduler ? p.scheduler->time().frameCount : 0) + 1;
}

void WaitUntilTrue::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    p.wait = WaitKind::Until;
    p.until = std::move(pred);
}

Scheduler::~Scheduler() { StopAll(); Sweep(); }

unsigned Scheduler::Start(Routine routine, const Behaviour* owner, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    // Must be set before the first Resume: the awaiters read the clock through it and would
    // otherwise count from 0.
    h.promise().scheduler = this;
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->handle = h;
    e->owner = owner;
    e->object = owner ? owner->gameObject : nullptr;
    e->name = std::move(name);
    Entry* raw = e.get();
    entries_.push_back(std::move(e));
    const unsigned id = raw->id;
    Resume(*raw);  // runs up to the first wait, like a call
    // A routine that ended in that first step is dead now, and the sweep below frees its
    // entry: read what the caller is told before it goes.
    const bool ended = raw->dead;
    if (!ticking_) Sweep();
    return ended ? 0 : id;
}

bool Scheduler::Ready(const Entry& e) const {
    const auto& p = e.handle.promise();
    switch (p.wait) {
        // The small tolerance lets a clock that sums to just under wakeAt through rounding count
        // as due, not a frame late.
        case WaitKind::Seconds: return time_.time >= p.wakeAt - 1e-9;
        case WaitKind::NextFrame: return time_.frameCount >= p.readyFrame;
        case WaitKind::Until: return !p.until || p.until();
        case WaitKind::None: return true;
    }
    return true;
}

void Scheduler::Resume(Entry& e) {
    if (e.dead || e.running) return;
    e.running = true;
    // Cleared first because the next await_suspend fills it in during the resume; left at None,
    // the entry is due at the next tick.
    e.handle.promise().wait = WaitKind::None;
    e.handle.resume();
    e.running = false;
    if (e.handle.done()) e.dead = true;
    if (e.dead && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scheduler::Tick() {
    // While this is nonzero, Start and the Stop calls don't sweep, so the indices below stay
    // valid.
    ++ticking_;
    // Routines started during this tick have already run their first step; they wait
    // for a later frame, so only the entries present now are looked at.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        // The reference survives a Start inside Resume: the vector may reallocate, but each Entry
        // has its own heap allocation.
        Entry& e = *entries_[i];
        if (e.dead || e.running) continue;
        if (Ready(e)) Resume(e);
    }
    --ticking_;
    if (!ticking_) Sweep();
}

void Scheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void Scheduler::Sweep() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running && !e->handle; }),
                   entries_.end());
}

void Scheduler::Stop(unsigned id) {
    for (auto& e : entries_)
        if (e->id == id) Kill(*e);
    if (!ticking_) Sweep();
}

// A null owner matches the routines started without one.
void Scheduler::StopOwnedBy(const Behaviour* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) Kill(*e);
    if (!ticking_) Sweep();
}

void Scheduler::StopOnObject(const GameObject* object) {
    for (auto& e : entries_)
        if (e->object == object) Kill(*e);
    if (!ticking_) Sweep();
}

void Scheduler::StopAll() {
    for (auto& e : entries_) Kill(*e);
    if (!ticking_) Sweep();
}

std::vector<Scheduler::Info> Scheduler::List() const {
    std::vector<Info> out;
    // A dead entry may have no handle left, so it is skipped before its promise is read.
    for (auto& e : entries_)
        if (!e->dead) out.push_back({e->id, e->name, e->owner, e->handle.promise().wait, e->handle.promise().wakeAt});
    return out;
}

size_t Scheduler::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) { return !e->dead; });
}

}  // namespace nl

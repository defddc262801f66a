#pragma once
// Timed routines as C++20 coroutines.
//
//   Routine Door::OpenIE() {
//       sound->PlayOneShot(creak);
//       co_await Wait(0.8);          // seconds of scaled game time
//       co_await NextFrame();
//       co_await WaitUntil([this] { return open; });
//   }
//   StartRoutine(OpenIE(), "OpenIE");
//
// A Routine is a move-only handle to a suspended coroutine. It does nothing until it is
// handed to a Scheduler, which runs it at once up to its first wait and then resumes it
// from the frame loop. The scheduler is the only resumer and destroys the frame when the
// routine finishes or its owner goes away.
#include <coroutine>
#include <functional>
#include <string>
#include <utility>

namespace nl {

class Scheduler;

enum class WaitKind { None, Seconds, NextFrame, Until };

class Routine {
public:
    struct promise_type {
        Scheduler* scheduler = nullptr;
        WaitKind wait = WaitKind::None;
        double wakeAt = 0;        // scaled time at which a Seconds wait ends
        long readyFrame = 0;      // first frame at which a NextFrame wait may end
        std::function<bool()> until;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

private:
    Handle handle_{};
};

// Awaiters. Each records on the promise what the scheduler must wait for.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
struct WaitUntilTrue {
    std::function<bool()> pred;
    bool await_ready() const { return pred(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

inline WaitSeconds Wait(double seconds) { return WaitSeconds{seconds}; }
inline WaitNextFrame NextFrame() { return {}; }
inline WaitUntilTrue WaitUntil(std::function<bool()> pred) { return WaitUntilTrue{std::move(pred)}; }

}  // namespace nl

#pragma once
// Kills a child process at a random instant of a window it announces, for tests that the
// stored settings survive a crash at any moment.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace nl::test {

// Forks; the child runs `body(announce)`, calls announce() when the window starts and then
// goes on until it is done (_exit(0)). The parent waits for the announcement, sleeps a
// random time of up to `maxDelay` and kills the child with SIGKILL. Returns true when the
// child was killed (false when it finished first or never announced).
inline bool KillDuring(const std::function<void(const std::function<void()>& announce)>& body,
                       std::chrono::microseconds maxDelay, std::mt19937& rng) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid == 0) {
        ::close(fds[0]);
        body([&] {
            char c = 'x';
            if (::write(fds[1], &c, 1) != 1) _exit(3);
        });
        _exit(0);
    }
    ::close(fds[1]);
    char c;
    const bool announced = ::read(fds[0], &c, 1) == 1;
    ::close(fds[0]);
    if (announced) {
        std::this_thread::sleep_for(std::uniform_int_distribution<long>(0, maxDelay.count())(rng) * std::chrono::microseconds(1));
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Frames of 1/60 s, each followed by a short real pause, so that a window of game time lasts
// long enough in real time to be hit at random.
template <class Engine>
void SlowFrames(Engine& engine, int frames) {
    for (int i = 0; i < frames; ++i) {
        engine.Frame(1.0 / 60.0);
        std::this_thread::sleep_for(std::chrono::microseconds(700));
    }
}

}  // namespace nl::test

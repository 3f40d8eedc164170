#include "platform/host/quit_signal.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {

// The one piece of process-wide state: a signal handler can reach nothing else safely.
std::atomic<bool> g_quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "signal handlers need a lock-free flag");

extern "C" void OnQuitSignal(int) {
    g_quitSignalled.store(true, std::memory_order_relaxed);
}

constexpr int kSignals[] = {SIGINT, SIGTERM};

}  // namespace

struct QuitSignalHandlers::Previous {
    struct sigaction actions[std::size(kSignals)];
};

QuitSignalHandlers::QuitSignalHandlers() : previous_(std::make_unique<Previous>()) {
    g_quitSignalled.store(false);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a sleeping frame pacer just wakes up a little early
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &previous_->actions[i]);
}

QuitSignalHandlers::~QuitSignalHandlers() {
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &previous_->actions[i], nullptr);
}

bool QuitSignalHandlers::Take() {
    return g_quitSignalled.exchange(false);
}

}  // namespace Engine

/*
 * Reads a stall plan from the environment once, at first use, and holds it in one shared state
 * with the describer. Calls from the rest of the game are compared with that plan. A match prints
 * the stop line and never returns.
 */
#include "platform/storage/crash_points.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace Engine::Storage::CrashPoints {
namespace {

struct Plan {
    std::string point;
    long count = 1;
    long reached = 0;
    std::optional<double> gameTime;  // for "time/<seconds>"
};

std::optional<Plan> ReadPlan() {
    const char* point = std::getenv("JELLYMERGE_STALL_AT");
    if (!point || !*point) return std::nullopt;
    Plan plan;
    plan.point = point;
    if (const char* count = std::getenv("JELLYMERGE_STALL_COUNT")) plan.count = std::atol(count);
    // Zero, negative or non-numeric counts all become 1.
    if (plan.count < 1) plan.count = 1;
    constexpr std::string_view kTime = "time/";
    if (plan.point.starts_with(kTime)) plan.gameTime = std::atof(plan.point.c_str() + kTime.size());
    return plan;
}

struct State {
    std::optional<Plan> plan = ReadPlan();
    std::function<std::string()> describer;
};

State& Current() {
    static State state;
    return state;
}

[[noreturn]] void Stall(const std::string& point) {
    const std::string state = Current().describer ? Current().describer() : std::string("{}");
    std::fprintf(stderr, "jellymerge stalled at %s %s\n", point.c_str(), state.c_str());
    std::fflush(stderr);
    // pause() returns after a handled signal, so the loop keeps the process stopped.
    for (;;) ::pause();
}

}  // namespace

bool Armed() {
    return Current().plan.has_value();
}

void Reached(const std::string& point) {
    auto& plan = Current().plan;
    if (!plan || plan->gameTime || plan->point != point) return;
    // Counts from one: with a count of 3, two calls pass and the third stalls.
    if (++plan->reached == plan->count) Stall(point);
}

void ReachedGameTime(double seconds) {
    auto& plan = Current().plan;
    // The count plays no part here; the first call at or past the time stalls.
    if (plan && plan->gameTime && seconds >= *plan->gameTime) Stall(plan->point);
}

void SetDescriber(std::function<std::string()> describer) {
    Current().describer = std::move(describer);
}

// The describer stays set; only the plan is replaced.
void Reload() {
    Current().plan = ReadPlan();
}

}  // namespace Engine::Storage::CrashPoints

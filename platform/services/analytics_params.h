#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine::Services {

// One value of an analytics parameter: text, a 32-bit integer or a double.
using AnalyticsValue = std::variant<std::string, int32_t, double>;

// The parameter bag of a custom analytics event. Parameters keep the order they were added in,
// which is the order the dashboards show them; adding a key again replaces its value in place.
class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams& Add(std::string key, AnalyticsValue value);

    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace Engine::Services

#pragma once

// The ratio table, followed by one more: how the crowd of each scene looks once settled, from
// the counters "cohesion", "overlapMean", "overlapMax" and "contacts" of its runs. Every variant
// of a scene sees the same crowd; the last run reported for a scene fills its row.

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ratio_table.h"

class CrowdTableReporter : public RatioTableReporter {
public:
    using RatioTableReporter::RatioTableReporter;

    void ReportRuns(const std::vector<Run>& runs) override {
        RatioTableReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            Row row;
            if (!Read(run, "cohesion", row.cohesion) ||
                !Read(run, "overlapMean", row.overlapMean) ||
                !Read(run, "overlapMax", row.overlapMax) || !Read(run, "contacts", row.contacts))
                continue;
            rows_[std::stoll(run.run_name.args)] = row;
        }
    }

    void Finalize() override {
        RatioTableReporter::Finalize();
        if (rows_.empty()) return;
        std::printf("\nThe crowd once settled (overlaps in units; a jelly's radius is 0.5)\n");
        std::printf("%-8s %9s %12s %11s %9s\n", "jellies", "cohesion", "overlap mean",
                    "overlap max", "contacts");
        for (const auto& [scene, r] : rows_)
            std::printf("%-8lld %9.3f %12.4f %11.3f %9.2f\n", scene, r.cohesion, r.overlapMean,
                        r.overlapMax, r.contacts);
        std::fflush(stdout);
    }

private:
    struct Row {
        double cohesion = 0.0, overlapMean = 0.0, overlapMax = 0.0, contacts = 0.0;
    };
    static bool Read(const Run& run, const std::string& name, double& out) {
        auto it = run.counters.find(name);
        if (it == run.counters.end()) return false;
        out = it->second.value;
        return true;
    }
    std::map<long long, Row> rows_;  // scene -> its crowd
};

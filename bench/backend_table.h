#pragma once

// One more table after the others: each benchmark beside itself on the other physics backend.
// Benchmarks named Name_jelly and Name_box2d with the same argument make a row: the ms of each,
// how many times faster the jelly solver is, and the overlap mean and worst of each (from the
// counters "overlapMean" and "overlapMax"). With --benchmark_repetitions the fastest repetition
// counts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

template <class Base>
class BackendTableReporter : public Base {
public:
    using Base::Base;
    using Run = benchmark::BenchmarkReporter::Run;

    void ReportRuns(const std::vector<Run>& runs) override {
        Base::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string& name = run.run_name.function_name;
            const size_t cut = name.rfind('_');
            if (cut == std::string::npos) continue;
            const std::string backend = name.substr(cut + 1);
            if (backend != "jelly" && backend != "box2d") continue;
            Cell& cell = rows_[{name.substr(0, cut), std::stoll(run.run_name.args)}][backend];
            const double ms =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            cell.ms = cell.ms > 0.0 ? std::min(cell.ms, ms) : ms;
            cell.overlapMean = Counter(run, "overlapMean");
            cell.overlapMax = Counter(run, "overlapMax");
        }
    }

    void Finalize() override {
        Base::Finalize();
        if (rows_.empty()) return;
        std::printf(
            "\nThe two physics backends, ms (x = times faster with jelly; overlaps in units, "
            "a jelly's radius is 0.5)\n%-24s %8s %10s %10s %7s %22s %22s\n",
            "benchmark", "scene", "box2d", "jelly", "x", "box2d overlap mean/max",
            "jelly overlap mean/max");
        for (const auto& [key, row] : rows_) {
            const Cell b = Find(row, "box2d"), j = Find(row, "jelly");
            std::printf("%-24s %8lld %10.3f %10.3f %7s %13.4f/%8.3f %13.4f/%8.3f\n",
                        key.first.c_str(), key.second, b.ms, j.ms,
                        b.ms > 0.0 && j.ms > 0.0 ? Format(b.ms / j.ms).c_str() : "-", b.overlapMean,
                        b.overlapMax, j.overlapMean, j.overlapMax);
        }
        std::fflush(stdout);
    }

private:
    struct Cell {
        double ms = 0.0, overlapMean = 0.0, overlapMax = 0.0;
    };
    static double Counter(const Run& run, const std::string& name) {
        auto it = run.counters.find(name);
        return it == run.counters.end() ? 0.0 : it->second.value;
    }
    static Cell Find(const std::map<std::string, Cell>& row, const std::string& backend) {
        auto it = row.find(backend);
        return it == row.end() ? Cell{} : it->second;
    }
    static std::string Format(double ratio) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", ratio);
        return text;
    }
    std::map<std::pair<std::string, long long>, std::map<std::string, Cell>> rows_;
};

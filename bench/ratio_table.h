#pragma once

// The usual console report, followed by one table over all scenes: the milliseconds of the plain
// reference and of each variant, and how many times faster than the reference each variant is.
// Benchmarks are matched by their argument (the scene); with --benchmark_repetitions the fastest
// repetition counts, the one least disturbed by the rest of the machine.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioTableReporter : public benchmark::ConsoleReporter {
public:
    RatioTableReporter(std::string title, std::string reference, std::vector<std::string> variants)
        : title_(std::move(title)),
          reference_(std::move(reference)),
          variants_(std::move(variants)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const double ms =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            auto& cell = ms_[std::stoll(run.run_name.args)][run.run_name.function_name];
            cell = cell > 0.0 ? std::min(cell, ms) : ms;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (ms_.empty()) return;
        std::printf("\n%s, ms per frame (x = times faster than %s)\n%-8s %12s", title_.c_str(),
                    reference_.c_str(), "jellies", reference_.c_str());
        for (const auto& v : variants_) std::printf(" %12s %8s", v.c_str(), "x");
        std::printf("\n");
        for (const auto& [scene, row] : ms_) {
            std::printf("%-8lld %12s", scene, Cell(row, reference_).c_str());
            const double reference = Find(row, reference_);
            for (const auto& v : variants_) {
                const double ms = Find(row, v);
                std::printf(
                    " %12s %8s", Cell(row, v).c_str(),
                    ms > 0.0 && reference > 0.0 ? Format(reference / ms, "%.1f").c_str() : "-");
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }

private:
    static double Find(const std::map<std::string, double>& row, const std::string& name) {
        auto it = row.find(name);
        return it == row.end() ? 0.0 : it->second;
    }
    static std::string Format(double value, const char* format) {
        char text[32];
        std::snprintf(text, sizeof text, format, value);
        return text;
    }
    static std::string Cell(const std::map<std::string, double>& row, const std::string& name) {
        const double ms = Find(row, name);
        return ms > 0.0 ? Format(ms, ms < 10.0 ? "%.3f" : "%.1f") : "-";
    }

    std::string title_, reference_;
    std::vector<std::string> variants_;
    std::map<long long, std::map<std::string, double>> ms_;  // scene -> benchmark -> ms
};

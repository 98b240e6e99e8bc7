#pragma once
// Times of single operations inside one benchmark, for percentiles that Google Benchmark's
// means do not give; reported as counters in microseconds.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

class Durations {
public:
    template <class Operation>
    void Time(Operation&& operation) {
        auto start = std::chrono::steady_clock::now();
        operation();
        microseconds_.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }

    void Add(double microseconds) { microseconds_.push_back(microseconds); }

    // `fraction` 0.5 is the median, 1 the worst.
    double Percentile(double fraction) {
        if (microseconds_.empty())
            return 0;
        std::sort(microseconds_.begin(), microseconds_.end());
        auto at =
            static_cast<std::size_t>(fraction * static_cast<double>(microseconds_.size() - 1));
        return microseconds_[at];
    }

    // As a counter of a Google Benchmark state.
    template <class State>
    void Report(State& state, const std::string& name, double fraction) {
        state.counters[name] = Percentile(fraction);
    }

private:
    std::vector<double> microseconds_;
};

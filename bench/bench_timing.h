#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace tallivo::bench {

// The median wall time of `repeats` runs of `work`, in microseconds.
template <typename Work>
double MedianMicroseconds(int repeats, Work&& work)
{
    std::vector<double> times;
    times.reserve(repeats);
    for (int i = 0; i < repeats; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
}

} // namespace tallivo::bench

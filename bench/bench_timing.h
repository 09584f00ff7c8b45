#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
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

// Median times in microseconds of two pieces of work run alternately, so
// that a change in the machine's load between them touches both alike.
template <typename First, typename Second>
std::pair<double, double> AlternatingMedianMicroseconds(int repeats, First&& first, Second&& second)
{
    std::vector<double> firstTimes, secondTimes;
    for (int i = 0; i < repeats; ++i) {
        firstTimes.push_back(MedianMicroseconds(1, first));
        secondTimes.push_back(MedianMicroseconds(1, second));
    }
    auto median = [](std::vector<double>& times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2];
    };
    return {median(firstTimes), median(secondTimes)};
}

} // namespace tallivo::bench

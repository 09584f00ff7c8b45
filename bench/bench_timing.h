#pragma once

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace tallivo::bench {

inline double Median(std::vector<double>& values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The wall time of one run of `work`, in microseconds.
template <typename Work>
double Microseconds(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The median wall time of `repeats` runs of `work`, in microseconds.
template <typename Work>
double MedianMicroseconds(int repeats, Work&& work)
{
    std::vector<double> times;
    times.reserve(repeats);
    for (int i = 0; i < repeats; ++i)
        times.push_back(Microseconds(work));
    return Median(times);
}

// Median times in microseconds of two pieces of work run alternately, so
// that a change in the machine's load between them touches both alike.
template <typename First, typename Second>
std::pair<double, double> AlternatingMedianMicroseconds(int repeats, First&& first, Second&& second)
{
    std::vector<double> firstTimes, secondTimes;
    for (int i = 0; i < repeats; ++i) {
        firstTimes.push_back(Microseconds(first));
        secondTimes.push_back(Microseconds(second));
    }
    return {Median(firstTimes), Median(secondTimes)};
}

// The median times of two timings run in blocks of `perBlock` of each, so
// that the work after a block of the other runs mostly warm, as it would
// alone, while a change in the machine's load still touches both alike. Each
// timing is called for one run and returns its microseconds, so that it can
// leave out what it prepares.
template <typename FirstTiming, typename SecondTiming>
std::pair<double, double> BlockAlternatingMedians(int blocks, int perBlock, FirstTiming&& first,
                                                  SecondTiming&& second)
{
    std::vector<double> firstTimes, secondTimes;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < perBlock; ++i)
            firstTimes.push_back(first());
        for (int i = 0; i < perBlock; ++i)
            secondTimes.push_back(second());
    }
    return {Median(firstTimes), Median(secondTimes)};
}

// The same for two pieces of work timed whole.
template <typename First, typename Second>
std::pair<double, double> BlockAlternatingMedianMicroseconds(int blocks, int perBlock, First&& first,
                                                             Second&& second)
{
    return BlockAlternatingMedians(
        blocks, perBlock, [&] { return Microseconds(first); }, [&] { return Microseconds(second); });
}

} // namespace tallivo::bench

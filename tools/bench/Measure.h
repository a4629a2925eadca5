/*
 * Small clock, processor-time, memory and order-statistic helpers shared by the bench programs,
 * each a free function that keeps no state between calls.
 */
#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <vector>

namespace qm {

inline double nowMillis() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The processor time that this thread has used.
inline double busyMillis() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

/// `share` runs from 0 to 1; no samples give 0.
inline double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Takes the nearest rank without interpolating: for 4 samples a share of 0.5 gives 1.5 + 0.5 =
    // 2, the third smallest.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5)];
}

inline double median(std::vector<double> samples) { return percentile(std::move(samples), 0.5); }

inline double residentMegabytes() {
    double total = 0, resident = 0;
    // Both fields count pages, hence the page size below.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace qm

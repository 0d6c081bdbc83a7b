// Spreads independent jobs over the machine's cores; the generator runs in every build.
#pragma once

#include <cstddef>
#include <functional>

namespace assetgen {

// Calls job(i) for every i in [0, count), on several threads. Waits for all, then rethrows the
// exception of the lowest index that failed, so errors come out the same on every run.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace assetgen

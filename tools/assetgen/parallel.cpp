/*
 * Shares out job indices through an atomic counter, so a thread that finishes early simply takes
 * the next one.
 */
#include "tools/assetgen/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace assetgen {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::vector<std::exception_ptr> errors(count);
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        // Each index has its own slot, so no lock is needed, and the remaining jobs still run.
        errors[i] = std::current_exception();
      }
    }
  };
  // hardware_concurrency may return 0; the calling thread counts as one worker.
  const std::size_t threads =
      std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, std::max<std::size_t>(1, count));
  std::vector<std::thread> pool;
  for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  for (const std::exception_ptr& e : errors)
    if (e) std::rethrow_exception(e);
}

}  // namespace assetgen

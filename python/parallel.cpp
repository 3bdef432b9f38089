#include "python/parallel.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace humix::python {
namespace {

// Elements per block: large enough that handing out a block costs nothing next to converting
// it, small enough that the last blocks even out the threads.
constexpr std::size_t kBlockSize = 512;

// The least time between two calls of stop: its cost (taking Python's lock) stays small next
// to the work, and a stop is seen within a twentieth of a second.
constexpr std::chrono::milliseconds kStopInterval{50};

}  // namespace

unsigned ThreadCount(unsigned threads) {
  if (threads > 0) return threads;
  return std::max(1u, std::thread::hardware_concurrency());
}

bool ParallelFor(std::size_t count, unsigned threads,
                 const std::function<void(std::size_t begin, std::size_t end)>& work,
                 const std::function<bool()>& stop) {
  const std::size_t blocks = (count + kBlockSize - 1) / kBlockSize;
  const std::size_t workers = std::min<std::size_t>(ThreadCount(threads), blocks);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> halted{false};  // by a failure or by stop
  std::atomic<bool> stopped{false};
  std::exception_ptr failure;
  std::mutex failureMutex;
  auto run = [&](bool calling) {
    auto lastCheck = std::chrono::steady_clock::now();
    try {
      for (;;) {
        if (calling && stop && std::chrono::steady_clock::now() - lastCheck >= kStopInterval) {
          lastCheck = std::chrono::steady_clock::now();
          if (stop()) {
            stopped = true;
            halted = true;
          }
        }
        if (halted.load(std::memory_order_relaxed)) return;
        const std::size_t block = next.fetch_add(1, std::memory_order_relaxed);
        if (block >= blocks) return;
        const std::size_t begin = block * kBlockSize;
        work(begin, std::min(count, begin + kBlockSize));
      }
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureMutex);
      if (!failure) failure = std::current_exception();
      halted = true;
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(workers > 1 ? workers - 1 : 0);
  for (std::size_t i = 1; i < workers; ++i) {
    try {
      pool.emplace_back(run, false);
    } catch (const std::system_error&) {
      break;  // no more threads to be had: the ones running share the blocks
    }
  }
  run(true);
  for (std::thread& thread : pool) thread.join();
  if (failure) std::rethrow_exception(failure);
  return !stopped;
}

}  // namespace humix::python

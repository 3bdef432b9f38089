// humix_step_policy_check [--cases N] [--jobs N]: the differential check of the searches' two
// step policies at benchmark size. Draws N random states (default 10^7: every measure index, the
// formula sets, values, temperatures and pressures over their whole ranges), converts each with
// all 1000 steps and with the steps until the bracket stops moving, and compares the outcome, the
// text and ResultValue bit for bit. The states come in fixed-seed chunks, so the same N draws the
// same states whatever the number of jobs. Prints the first differences with their states, then
// a figure line for scripts/bench; exits 1 when any state differs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/properties/step_policy_states.h"

namespace humix::bench {

namespace {

constexpr std::int64_t kChunkCases = 100000;  // states per seed
constexpr std::uint64_t kSeedBase = 0x57e9'0000'0000ULL;
constexpr int kShownDifferences = 10;  // differences printed in full

struct TCheck {
  std::int64_t Cases = 10000000;
  unsigned Jobs = std::max(1u, std::thread::hardware_concurrency());
};

int Run(const TCheck& check) {
  const std::int64_t chunks = (check.Cases + kChunkCases - 1) / kChunkCases;
  std::atomic<std::int64_t> nextChunk{0};
  std::atomic<std::int64_t> differences{0};
  std::atomic<std::int64_t> searches{0};  // cases whose output measure runs a search
  std::mutex printing;
  const auto start = std::chrono::steady_clock::now();

  auto worker = [&] {
    for (std::int64_t chunk = nextChunk++; chunk < chunks; chunk = nextChunk++) {
      properties::TPolicyCaseDrawer drawer(kSeedBase + static_cast<std::uint64_t>(chunk));
      const std::int64_t count = std::min(kChunkCases, check.Cases - chunk * kChunkCases);
      std::int64_t searchCases = 0;
      for (std::int64_t i = 0; i < count; ++i) {
        const properties::TPolicyCase c = drawer.Draw();
        const std::int32_t out = c.OutputMeasure;
        searchCases +=
            out == calc::hmDewFrostPoint || out == calc::hmDewPoint || out == calc::hmWetBulb;
        const std::string difference = properties::ComparePolicies(c).Difference();
        if (difference.empty()) continue;
        if (differences++ < kShownDifferences) {
          const std::lock_guard<std::mutex> lock(printing);
          std::fprintf(stderr, "DIFFERENCE: %s\n  %s\n", difference.c_str(),
                       properties::DescribeCase(c).c_str());
        }
      }
      searches += searchCases;
    }
  };
  std::vector<std::thread> threads;
  for (unsigned j = 0; j < check.Jobs; ++j) threads.emplace_back(worker);
  for (std::thread& thread : threads) thread.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::printf("%lld states (%lld with a search), %lld differ; %.1f s on %u jobs\n",
              static_cast<long long>(check.Cases), static_cast<long long>(searches.load()),
              static_cast<long long>(differences.load()), seconds, check.Jobs);
  std::printf(
      "figure\tcheck/step_policy\t%lld\t==\t0\t%lld states, %lld with a search\tstates whose "
      "outcome, text or ResultValue differ between all 1000 steps and until settled\n",
      static_cast<long long>(differences.load()), static_cast<long long>(check.Cases),
      static_cast<long long>(searches.load()));
  return differences.load() == 0 ? 0 : 1;
}

}  // namespace

}  // namespace humix::bench

int main(int argc, char** argv) {
  humix::bench::TCheck check;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--cases") == 0 && hasValue) {
      check.Cases = std::max(1LL, std::atoll(argv[++i]));
    } else if (std::strcmp(argv[i], "--jobs") == 0 && hasValue) {
      check.Jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else {
      std::fprintf(stderr, "usage: %s [--cases N] [--jobs N]\n", argv[0]);
      return 2;
    }
  }
  return humix::bench::Run(check);
}

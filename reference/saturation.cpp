#include "reference/saturation.h"

namespace humix::reference {

std::uint64_t& SaturationEvaluations() {
  thread_local std::uint64_t count = 0;
  return count;
}

}  // namespace humix::reference

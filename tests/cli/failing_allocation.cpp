#include "failing_allocation.h"

#include <cstdlib>
#include <new>

namespace humix::test {
namespace {

thread_local long allocationsLeft = -1;  // -1: nothing armed
thread_local bool failed = false;

void* Allocate(std::size_t size) {
  if (allocationsLeft == 0) {
    allocationsLeft = -1;
    failed = true;
    throw std::bad_alloc();
  }
  if (allocationsLeft > 0) --allocationsLeft;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void FailAllocationAfter(long allocations) {
  failed = false;
  allocationsLeft = allocations;
}

bool StopFailingAllocations() {
  allocationsLeft = -1;
  return failed;
}

}  // namespace humix::test

void* operator new(std::size_t size) {
  return humix::test::Allocate(size);
}

void* operator new[](std::size_t size) {
  return humix::test::Allocate(size);
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete[](void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}

// The test program's global operator new, which a test can make fail on purpose: the n-th
// allocation from now on the calling thread throws std::bad_alloc. Allocations on other threads
// and allocations while nothing is armed behave as usual.
#pragma once

namespace humix::test {

// Lets `allocations` more allocations on this thread succeed, then fails the next one (once).
void FailAllocationAfter(long allocations);
// Disarms; true when the armed failure happened.
bool StopFailingAllocations();

}  // namespace humix::test

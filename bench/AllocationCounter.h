// bench/AllocationCounter.h
#pragma once

namespace bench {

/// Heap allocations made by the process so far. A benchmark that links AllocationCounter.cpp
/// counts every operator new of the binary.
long long AllocationCount();

}  // namespace bench

#pragma once

#include <cstddef>
#include <cstdint>

namespace wl::bench {

/// Blocks asked of the heap on the thread that counts, while it counts. Every `malloc`, `calloc`, `realloc`,
/// aligned allocation and `operator new` of the process passes through the counter, which costs a test of a
/// flag when off.
struct Allocations {
    std::int64_t count = 0;
    /// Of at least `kLarge` bytes.
    std::int64_t large = 0;
    /// Asked for by code of this program rather than by a library it loaded, the graphics driver among them:
    /// those whose caller lies in the program's own code. A string that grows does so inside the standard
    /// library, and counts as the library's.
    std::int64_t ours = 0;
    std::int64_t oursLarge = 0;
    std::size_t largestOfOurs = 0;

    /// Where glibc starts to map a block of its own by default.
    static constexpr std::size_t kLarge = 128 * 1024;
};

/// Adds this thread's allocations to `counted` from its making to its end. One made inside another takes the
/// count over until its own end.
class AllocationCount {
public:
    explicit AllocationCount(Allocations& counted);
    ~AllocationCount();
    AllocationCount(const AllocationCount&) = delete;
    AllocationCount& operator=(const AllocationCount&) = delete;

private:
    Allocations* m_outer;
};

}  // namespace wl::bench

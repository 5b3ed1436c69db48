/*
 * Replaces the allocating functions of the process with ones that note each request and then pass
 * it to glibc. A thread-local pointer says where the current thread's requests are counted, and is
 * null when they are not. `AllocationCount` sets that pointer for its lifetime, and `Note` reads
 * it on every request. The return address taken in each entry point tells the program's own
 * requests from those of its libraries.
 */
#include "allocation_count.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <utility>

// glibc's own entry points, which the counting ones below hand on to.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

// The bounds of this program's code, set by the linker.
extern "C" const char __executable_start;
extern "C" const char etext;

namespace wl::bench {
namespace {

thread_local Allocations* t_counting = nullptr;

// Runs inside `malloc` itself, so nothing here may allocate, or it would call itself without end.
void Note(std::size_t size, const void* caller) {
    Allocations* counting = t_counting;
    if (!counting) return;
    const bool large = size >= Allocations::kLarge;
    const char* at = static_cast<const char*>(caller);
    const bool ours = at >= &__executable_start && at < &etext;
    ++counting->count;
    counting->large += large;
    if (!ours) return;
    ++counting->ours;
    counting->oursLarge += large;
    counting->largestOfOurs = std::max(counting->largestOfOurs, size);
}

// The caller comes in as an argument because a return address taken here would point into
// `operator new`. Going straight to `__libc_malloc` keeps the block from being counted a second
// time by `malloc`. A size of 0 becomes 1, as `operator new` may not return null.
void* New(std::size_t size, const void* caller) {
    Note(size, caller);
    if (void* block = __libc_malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

void* AlignedNew(std::size_t size, std::align_val_t alignment, const void* caller) {
    Note(size, caller);
    if (void* block = __libc_memalign(static_cast<std::size_t>(alignment), size ? size : 1)) return block;
    throw std::bad_alloc();
}

}  // namespace

// Remembers the counter that was active, so that counts can nest; they must end in reverse order
// and on the thread that made them.
AllocationCount::AllocationCount(Allocations& counted) : m_outer(std::exchange(t_counting, &counted)) {}

AllocationCount::~AllocationCount() { t_counting = m_outer; }

}  // namespace wl::bench

// Freeing needs no counting, so glibc's `free` and the standard `operator delete` stay as they are: every
// block below comes from glibc's heap all the same. The graphics driver takes its aligned blocks through
// `posix_memalign`.
extern "C" {

void* malloc(std::size_t size) {
    wl::bench::Note(size, __builtin_return_address(0));
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
    wl::bench::Note(count * size, __builtin_return_address(0));
    return __libc_calloc(count, size);
}

// Counts as one request of the whole new size, even if the block shrinks or grows in place.
void* realloc(void* block, std::size_t size) {
    wl::bench::Note(size, __builtin_return_address(0));
    return __libc_realloc(block, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    // The second test finds powers of two: with 8-byte pointers 24 passes the first, but 24 & 23
    // is 16, so it is refused, and goes uncounted.
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    wl::bench::Note(size, __builtin_return_address(0));
    void* block = __libc_memalign(alignment, size);
    if (!block) return ENOMEM;
    *result = block;
    return 0;
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    wl::bench::Note(size, __builtin_return_address(0));
    return __libc_memalign(alignment, size);
}

void* memalign(std::size_t alignment, std::size_t size) {
    wl::bench::Note(size, __builtin_return_address(0));
    return __libc_memalign(alignment, size);
}
}

void* operator new(std::size_t size) { return wl::bench::New(size, __builtin_return_address(0)); }
void* operator new[](std::size_t size) { return wl::bench::New(size, __builtin_return_address(0)); }
// Reports failure by returning null, so it cannot go through `New`, which throws.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    wl::bench::Note(size, __builtin_return_address(0));
    return __libc_malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    wl::bench::Note(size, __builtin_return_address(0));
    return __libc_malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return wl::bench::AlignedNew(size, alignment, __builtin_return_address(0));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return wl::bench::AlignedNew(size, alignment, __builtin_return_address(0));
}

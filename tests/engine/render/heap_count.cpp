/*
 * Replaces the program's operator new and delete so that a test can count the blocks that a
 * stretch of code takes. The forms of new go through Take, which adds one to the counter that
 * t_counted points to, if there is one. The constructor of HeapCount points it at the object's own
 * m_blocks and the destructor clears it. Direct calls of malloc are not counted.
 */
#include "engine/render/heap_count.h"

#include <cstdlib>
#include <new>

namespace wl {
namespace {

// Null until a HeapCount is made on the thread, so blocks taken by other threads stay out of the
// count.
thread_local long* t_counted = nullptr;

void* Take(std::size_t size, std::size_t alignment = 0) {
    if (t_counted) ++*t_counted;
    // malloc(0) may return null, which operator new must not do for an empty block.
    size = size ? size : 1;
    // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become 32.
    return alignment ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
}

void* TakeOrThrow(std::size_t size, std::size_t alignment = 0) {
    if (void* block = Take(size, alignment)) return block;
    throw std::bad_alloc();
}

}  // namespace

// Use one at a time on a thread: a second would take the counting over, and its end would stop it
// for both.
HeapCount::HeapCount() { t_counted = &m_blocks; }
HeapCount::~HeapCount() { t_counted = nullptr; }

}  // namespace wl

void* operator new(std::size_t size) { return wl::TakeOrThrow(size); }
void* operator new[](std::size_t size) { return wl::TakeOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return wl::Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return wl::Take(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return wl::TakeOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return wl::TakeOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return wl::Take(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return wl::Take(size, static_cast<std::size_t>(alignment));
}

// free takes back blocks of malloc and aligned_alloc alike, so the forms below can ignore size and
// alignment.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

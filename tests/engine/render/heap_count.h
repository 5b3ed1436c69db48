#pragma once

namespace wl {

/// Counts the blocks that `operator new` hands out on this thread while it lives. This test program
/// replaces the standard `operator new` and `operator delete` for it, with glibc's heap behind them.
class HeapCount {
public:
    HeapCount();
    ~HeapCount();
    HeapCount(const HeapCount&) = delete;
    HeapCount& operator=(const HeapCount&) = delete;

    long Blocks() const { return m_blocks; }

private:
    long m_blocks = 0;
};

}  // namespace wl

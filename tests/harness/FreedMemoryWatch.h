// Catches writes into objects that are already freed, for the liveness tests: while a watch lives,
// memory given back through operator delete is zeroed and kept instead of being reused, and the watch
// reports the blocks that were written afterwards. Zero is the pattern so that a stale pointer read
// from a freed object is a null pointer, not a crash. Link FreedMemoryWatch.cpp into the test program:
// it replaces the global operator new and delete.
#pragma once

#include <cstddef>

namespace veneer::testing {

class FreedMemoryWatch {
public:
    FreedMemoryWatch();
    // Gives the kept blocks back.
    ~FreedMemoryWatch();
    FreedMemoryWatch(const FreedMemoryWatch&) = delete;
    FreedMemoryWatch& operator=(const FreedMemoryWatch&) = delete;

    // Blocks freed while watching.
    std::size_t FreedBlocks() const;
    // Of those, the blocks with a byte that is no longer zero: something wrote there after the free.
    std::size_t WrittenBlocks() const;
};

} // namespace veneer::testing

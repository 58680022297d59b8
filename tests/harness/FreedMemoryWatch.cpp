/*
 * Replaces the program's global operator new and delete with malloc and free, and lets a watch
 * divert freed blocks into a list. While one is watching, delete goes through Release to Keep,
 * which zeroes the block and stores its pointer, and WrittenBlocks later looks for bytes that
 * changed. All state is one global without a lock, so watches must not overlap, nor may other
 * threads free memory meanwhile.
 */
#include "tests/harness/FreedMemoryWatch.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace veneer::testing {

namespace {

// The kept blocks, in plain malloc memory so that keeping them allocates nothing through operator new.
struct KeptBlocks {
    void** Blocks = nullptr;
    std::size_t Count = 0;
    std::size_t Capacity = 0;
    bool Watching = false;
};
KeptBlocks Kept;

bool Keep(void* block) {
    if (Kept.Count == Kept.Capacity) {
        // Grows 1024, 2048, 4096 and so on. If realloc fails the old list stays valid, and Release
        // frees the block in the ordinary way.
        const std::size_t capacity = Kept.Capacity ? Kept.Capacity * 2 : 1024;
        void* grown = std::realloc(Kept.Blocks, capacity * sizeof(void*));
        if (!grown) return false;
        Kept.Blocks = static_cast<void**>(grown);
        Kept.Capacity = capacity;
    }
    // Clears the extent _msize reports, the same one WrittenBlocks scans.
    std::memset(block, 0, _msize(block));
    Kept.Blocks[Kept.Count++] = block;
    return true;
}

void Release(void* block) {
    if (!block) return;
    if (Kept.Watching && Keep(block)) return;
    std::free(block);
}

void* Allocate(std::size_t size) {
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}

} // namespace

FreedMemoryWatch::FreedMemoryWatch() {
    Kept.Watching = true;
}

FreedMemoryWatch::~FreedMemoryWatch() {
    // Watching ends before the blocks are freed. The pointer array keeps its capacity for the next
    // watch.
    Kept.Watching = false;
    for (std::size_t i = 0; i < Kept.Count; ++i)
        std::free(Kept.Blocks[i]);
    Kept.Count = 0;
}

std::size_t FreedMemoryWatch::FreedBlocks() const {
    return Kept.Count;
}

std::size_t FreedMemoryWatch::WrittenBlocks() const {
    std::size_t written = 0;
    for (std::size_t i = 0; i < Kept.Count; ++i) {
        const auto* bytes = static_cast<const unsigned char*>(Kept.Blocks[i]);
        const std::size_t size = _msize(Kept.Blocks[i]);
        if (std::any_of(bytes, bytes + size, [](unsigned char b) { return b != 0; })) ++written;
    }
    return written;
}

} // namespace veneer::testing

// The program's global allocation functions: plain malloc and free, except that a watch keeps what is freed.
void* operator new(std::size_t size) {
    return veneer::testing::Allocate(size);
}
void* operator new[](std::size_t size) {
    return veneer::testing::Allocate(size);
}
void operator delete(void* block) noexcept {
    veneer::testing::Release(block);
}
void operator delete[](void* block) noexcept {
    veneer::testing::Release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    veneer::testing::Release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    veneer::testing::Release(block);
}

// Thunk blocks for MakeObjectInstance. A block is two pages: a code page whose every slot is written
// once, when the block is made, and then turned execute-read for good; and a read-write data page that
// holds one TWndMethod per slot. A slot's code puts the address of its method where the HWND argument
// was and jumps to one shared bridge, so handing out or freeing a slot writes data, never code.
#include "ui/controls/ObjectInstance.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace veneer {
namespace {

constexpr std::size_t kPageSize = 4096;
constexpr std::size_t kCodeSize = 32; // bytes of code per slot
constexpr std::size_t kSlotsPerBlock = kPageSize / kCodeSize;
static_assert(kSlotsPerBlock * sizeof(TWndMethod) <= kPageSize);

// The bridge finds the slot's method where the HWND used to be. A freed slot holds an empty method:
// a late message to it is answered 0 rather than sent to an object that is gone.
LRESULT CALLBACK StdWndProc(const TWndMethod* method, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!*method) return 0;
    TMessage message{msg, wParam, lParam, 0};
    (*method)(message);
    return message.Result;
}

// The instructions of one slot whose method record lives at method_address.
void EncodeSlot(unsigned char* code, std::uintptr_t method_address) {
    const auto bridge = reinterpret_cast<std::uintptr_t>(&StdWndProc);
    unsigned char* p = code;
    auto put = [&p](const void* bytes, std::size_t size) {
        std::memcpy(p, bytes, size);
        p += size;
    };
    const unsigned char jump[] = {0xFF, 0xE0};
#if defined(_WIN64)
    // mov rcx, method ; mov rax, bridge ; jmp rax   (the HWND arrives in rcx)
    const unsigned char mov_rcx[] = {0x48, 0xB9}, mov_rax[] = {0x48, 0xB8};
    const std::uint64_t method64 = method_address, bridge64 = bridge;
    put(mov_rcx, 2), put(&method64, 8), put(mov_rax, 2), put(&bridge64, 8), put(jump, 2);
#else
    // mov dword [esp+4], method ; mov eax, bridge ; jmp eax   (stdcall: the HWND is the first stack
    // argument, and the bridge pops the same four arguments the caller pushed)
    const unsigned char mov_arg[] = {0xC7, 0x44, 0x24, 0x04}, mov_eax[] = {0xB8};
    const std::uint32_t method32 = method_address, bridge32 = bridge;
    put(mov_arg, 4), put(&method32, 4), put(mov_eax, 1), put(&bridge32, 4), put(jump, 2);
#endif
}

struct ThunkBlock {
    unsigned char* code = nullptr; // execute-read once made
    TWndMethod* methods = nullptr; // read-write, never executable
    std::vector<bool> used = std::vector<bool>(kSlotsPerBlock, false);
};

class ThunkPool {
public:
    WNDPROC Make(TWndMethod method) {
        std::lock_guard lock(FMutex);
        for (auto& block : FBlocks)
            for (std::size_t i = 0; i < kSlotsPerBlock; ++i)
                if (!block->used[i]) return Take(*block, i, method);
        FBlocks.push_back(NewBlock());
        return Take(*FBlocks.back(), 0, method);
    }

    void Free(WNDPROC instance) {
        if (!instance) return;
        std::lock_guard lock(FMutex);
        auto* address = reinterpret_cast<unsigned char*>(reinterpret_cast<void*>(instance));
        for (auto& block : FBlocks) {
            if (address < block->code || address >= block->code + kPageSize) continue;
            const std::size_t index = (address - block->code) / kCodeSize;
            if (address != block->code + index * kCodeSize || !block->used[index]) return;
            block->methods[index] = TWndMethod();
            block->used[index] = false;
            --FLive;
            return;
        }
    }

    int Live() {
        std::lock_guard lock(FMutex);
        return FLive;
    }

private:
    WNDPROC Take(ThunkBlock& block, std::size_t index, TWndMethod method) {
        block.methods[index] = method;
        block.used[index] = true;
        ++FLive;
        return reinterpret_cast<WNDPROC>(reinterpret_cast<void*>(block.code + index * kCodeSize));
    }

    static std::unique_ptr<ThunkBlock> NewBlock() {
        auto* memory = static_cast<unsigned char*>(
            VirtualAlloc(nullptr, 2 * kPageSize, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        if (!memory) throw std::bad_alloc();
        auto block = std::make_unique<ThunkBlock>();
        block->code = memory;
        block->methods = new (memory + kPageSize) TWndMethod[kSlotsPerBlock];
        std::memset(block->code, 0xCC, kPageSize); // int3 between slots
        for (std::size_t i = 0; i < kSlotsPerBlock; ++i)
            EncodeSlot(block->code + i * kCodeSize, reinterpret_cast<std::uintptr_t>(&block->methods[i]));
        DWORD old = 0;
        if (!VirtualProtect(block->code, kPageSize, PAGE_EXECUTE_READ, &old)) {
            VirtualFree(memory, 0, MEM_RELEASE);
            throw std::bad_alloc();
        }
        FlushInstructionCache(GetCurrentProcess(), block->code, kPageSize);
        return block;
    }

    std::mutex FMutex;
    std::vector<std::unique_ptr<ThunkBlock>> FBlocks;
    int FLive = 0;
};

// Never destroyed: a window may still call its thunk while the process shuts down.
ThunkPool& Pool() {
    static auto* pool = new ThunkPool;
    return *pool;
}

} // namespace

WNDPROC MakeObjectInstance(TWndMethod method) {
    return Pool().Make(method);
}

void FreeObjectInstance(WNDPROC instance) {
    Pool().Free(instance);
}

int ObjectInstanceCount() {
    return Pool().Live();
}

} // namespace veneer

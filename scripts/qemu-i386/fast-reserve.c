/* Preloaded into the 32-bit Wine loader when it runs under qemu-i386 (kernels without 32-bit ELF
 * support). At start-up Wine reserves the upper 2 GiB of the address space by halving ranges down
 * to 64 KiB with MAP_FIXED_NOREPLACE; under qemu none of that area can be had, and the 65,000 failing
 * mmap/munmap pairs cost about 55 s per process. This answers those requests with the failure they
 * would get anyway, at once.
 * Without those probes qemu places ordinary mappings differently and can take the page Wine must
 * map at 0x7ffe0000 (the shared user data), so that slot is held from start-up until Wine asks
 * for it. Built freestanding: no 32-bit libc headers. */
typedef unsigned int size_t;
extern void* dlsym(void* handle, const char* name);
extern int* __errno_location(void);

#define RTLD_NEXT ((void*)-1l)
#define MAP_FAILED ((void*)-1)
#define MAP_FIXED_NOREPLACE 0x100000
#define EEXIST 17
#define UPPER_HALF 0x80000000u
#define PROT_NONE 0
#define MAP_PRIVATE 0x02
#define MAP_ANONYMOUS 0x20
#define MAP_NORESERVE 0x4000
#define SHARED_SLOT 0x7ffe0000u
#define SHARED_SLOT_SIZE 0x10000u

extern int munmap(void* addr, size_t len);
static void* held_slot;

static int refused(void* addr, int flags) {
    if (!(flags & MAP_FIXED_NOREPLACE) || (unsigned int)addr < UPPER_HALF)
        return 0;
    *__errno_location() = EEXIST;
    return 1;
}

typedef void* (*mmap_fn)(void*, size_t, int, int, int, long);
typedef void* (*mmap64_fn)(void*, size_t, int, int, int, long long);

/* Gives the held slot back as soon as Wine asks for an area that touches it. */
static void release_slot(void* addr, size_t len, int flags) {
    unsigned int start = (unsigned int)addr, end = start + len;
    if (held_slot && (flags & MAP_FIXED_NOREPLACE) && start < SHARED_SLOT + SHARED_SLOT_SIZE &&
        (end > SHARED_SLOT || end < start)) {
        munmap(held_slot, SHARED_SLOT_SIZE);
        held_slot = 0;
    }
}

__attribute__((constructor)) static void hold_slot(void) {
    mmap_fn real = (mmap_fn)dlsym(RTLD_NEXT, "mmap");
    void* got = real((void*)SHARED_SLOT, SHARED_SLOT_SIZE, PROT_NONE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED_NOREPLACE, -1, 0);
    if (got == (void*)SHARED_SLOT)
        held_slot = got;
    else if (got != MAP_FAILED)
        munmap(got, SHARED_SLOT_SIZE);
}

void* mmap(void* addr, size_t len, int prot, int flags, int fd, long offset) {
    static mmap_fn real;
    if (refused(addr, flags))
        return MAP_FAILED;
    release_slot(addr, len, flags);
    if (!real)
        real = (mmap_fn)dlsym(RTLD_NEXT, "mmap");
    return real(addr, len, prot, flags, fd, offset);
}

void* mmap64(void* addr, size_t len, int prot, int flags, int fd, long long offset) {
    static mmap64_fn real;
    if (refused(addr, flags))
        return MAP_FAILED;
    release_slot(addr, len, flags);
    if (!real)
        real = (mmap64_fn)dlsym(RTLD_NEXT, "mmap64");
    return real(addr, len, prot, flags, fd, offset);
}

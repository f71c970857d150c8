#include "model/record_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUON_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define QUON_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define QUON_POISON(p, n) ((void)(p), (void)(n))
#define QUON_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

// Blocks grow from a few pages to 4 MiB, plain malloc blocks so that the
// heap reuses them as it reuses anything else (over-aligned blocks left it
// fragmented, growing with every file read). The kernel is asked to back the
// whole huge pages (2 MiB) inside big blocks as such, which turns 512 page
// faults on fresh memory into one.
constexpr size_t kFirstBlockBytes = 4 * 1024;
constexpr size_t kHugePageBytes = 2 * 1024 * 1024;
constexpr size_t kBigBlockBytes = 2 * kHugePageBytes;

}  // namespace

struct RecordPool::Block {
    RecordPool* owner;  // null once the pool is gone
    Block* next;
    size_t live;  // slots handed out and not yet released
};

namespace {

constexpr size_t roundUp(size_t n, size_t to)
{
    return (n + to - 1) / to * to;
}

}  // namespace

RecordPool::RecordPool(size_t objectBytes)
    : slotBytes_(roundUp(kHeaderBytes + std::max(objectBytes, sizeof(char*)), alignof(void*))),
      nextBlockSlots_(kFirstBlockBytes / slotBytes_)
{
}

RecordPool::~RecordPool()
{
    Block* b = blocks_;
    while (b) {
        Block* next = b->next;
        if (b->live == 0)
            std::free(b);
        else
            b->owner = nullptr;  // its last record frees it
        b = next;
    }
}

void RecordPool::addBlock()
{
    const size_t header = roundUp(sizeof(Block), alignof(void*));
    size_t bytes = header + nextBlockSlots_ * slotBytes_;
    if (bytes >= kBigBlockBytes)
        bytes = kBigBlockBytes;
    else
        nextBlockSlots_ *= 2;
    void* memory = std::malloc(bytes);
    if (!memory)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    if (bytes == kBigBlockBytes) {
        const uintptr_t first = roundUp(uintptr_t(memory), kHugePageBytes);
        const uintptr_t end = (uintptr_t(memory) + bytes) / kHugePageBytes * kHugePageBytes;
        if (end > first)
            ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#endif
    Block* b = new (memory) Block{this, blocks_, 0};
    blocks_ = b;
    bump_ = static_cast<char*>(memory) + header;
    bumpEnd_ = bump_ + (bytes - header) / slotBytes_ * slotBytes_;
    QUON_POISON(bump_, size_t(bumpEnd_ - bump_));
}

// A slot holds its block's address, then the object; a free slot keeps the
// block's address and links to the next free slot where the object was.
void* RecordPool::allocate()
{
    char* slot;
    Block* block;
    if (freeSlots_) {
        slot = freeSlots_;
        QUON_UNPOISON(slot, slotBytes_);
        freeSlots_ = *reinterpret_cast<char**>(slot + kHeaderBytes);
        block = *reinterpret_cast<Block**>(slot);
    } else {
        if (bump_ == bumpEnd_)
            addBlock();
        slot = bump_;
        bump_ += slotBytes_;
        QUON_UNPOISON(slot, slotBytes_);
        block = blocks_;
        *reinterpret_cast<Block**>(slot) = block;
    }
    ++block->live;
    return slot + kHeaderBytes;
}

void RecordPool::release(void* object) noexcept
{
    char* slot = static_cast<char*>(object) - kHeaderBytes;
    Block* block = *reinterpret_cast<Block**>(slot);
    --block->live;
    RecordPool* pool = block->owner;
    if (!pool) {
        if (block->live == 0)
            std::free(block);
        return;
    }
    *reinterpret_cast<char**>(slot + kHeaderBytes) = pool->freeSlots_;
    pool->freeSlots_ = slot;
    QUON_POISON(slot, pool->slotBytes_);
}

#include "model/record_pool.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>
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

// Blocks grow from one page to 4 MiB, plain malloc blocks (aligned to a
// page) so that the heap reuses them as it reuses anything else
// (blocks aligned to huge pages left it fragmented, growing with every file
// read). The kernel is asked to back the whole huge pages (2 MiB) inside big
// blocks as such, which turns 512 page faults on fresh memory into one.
constexpr size_t kHugePageBytes = 2 * 1024 * 1024;
constexpr size_t kBigBlockBytes = 2 * kHugePageBytes;

}  // namespace

// The bookkeeping of one block, on its first page after the header.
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

char* pageOf(const void* p)
{
    return reinterpret_cast<char*>(uintptr_t(p) / RecordPool::kPageBytes * RecordPool::kPageBytes);
}

void freeBlock(void* block) noexcept
{
    std::free(static_cast<char*>(block) - RecordPool::kPageHeaderBytes);
}

}  // namespace

RecordPool::RecordPool(size_t objectBytes) : slotBytes_(roundUp(std::max(objectBytes, sizeof(char*)), alignof(void*)))
{
}

RecordPool::~RecordPool()
{
    for (size_t i = madeBlocksUsed_; i < madeBlocks_.size(); ++i)
        std::free(madeBlocks_[i].memory);
    Block* b = blocks_;
    while (b) {
        Block* next = b->next;
        if (b->live == 0) {
            freeBlock(b);
        } else {
            b->owner = nullptr;  // its last record frees it
        }
        b = next;
    }
}

RecordPool::MadeBlock RecordPool::makeBlock()
{
    const size_t bytes = nextBlockPages_ * kPageBytes;
    char* memory = static_cast<char*>(std::aligned_alloc(kPageBytes, bytes));
    if (!memory)
        throw std::bad_alloc();
    if (bytes < kBigBlockBytes)
        nextBlockPages_ *= 2;
#ifdef MADV_HUGEPAGE
    if (bytes == kBigBlockBytes) {
        const uintptr_t first = roundUp(uintptr_t(memory), kHugePageBytes);
        const uintptr_t end = (uintptr_t(memory) + bytes) / kHugePageBytes * kHugePageBytes;
        if (end > first)
            ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
    }
#endif
    return {memory, bytes};
}

void RecordPool::addBlock()
{
    MadeBlock made;
    if (madeBlocksUsed_ < madeBlocks_.size()) {
        made = madeBlocks_[madeBlocksUsed_++];
        if (madeBlocksUsed_ == madeBlocks_.size()) {
            madeBlocks_.clear();
            madeBlocks_.shrink_to_fit();
            madeBlocksUsed_ = 0;
        }
    } else {
        made = makeBlock();
    }
    blocks_ = new (made.memory + kPageHeaderBytes) Block{this, blocks_, 0};
    nextPage_ = made.memory;
    blockEnd_ = made.memory + made.bytes;
}

size_t RecordPool::slotsInPage(bool blockStart) const
{
    size_t used = kPageHeaderBytes;
    if (blockStart)
        used += roundUp(sizeof(Block), alignof(void*));
    return (kPageBytes - used) / slotBytes_;
}

void RecordPool::makeBlocksFor(size_t count, const std::function<void(char* memory, size_t bytes)>& fresh)
{
    if (freeSlots_ || madeBlocksUsed_ < madeBlocks_.size())
        return;
    // What the current page and the current block's unused pages still hold.
    const size_t perPage = slotsInPage(false);
    size_t room = size_t(pageEnd_ - bump_) / slotBytes_ + size_t(blockEnd_ - nextPage_) / kPageBytes * perPage;
    std::vector<size_t> used;  // the pages of each block that the slots reach
    while (room < count) {
        madeBlocks_.reserve(madeBlocks_.size() + 1);
        used.reserve(used.size() + 1);
        const MadeBlock made = makeBlock();
        madeBlocks_.push_back(made);
        const size_t pages = made.bytes / kPageBytes, left = count - room;
        const size_t first = slotsInPage(true);
        used.push_back(left <= first ? 1 : std::min(pages, 1 + (left - first + perPage - 1) / perPage));
        room += first + (pages - 1) * perPage;
    }
    for (size_t i = 0; i < madeBlocks_.size(); ++i)
        fresh(madeBlocks_[i].memory, used[i] * kPageBytes);
}

void RecordPool::startPage()
{
    if (nextPage_ == blockEnd_)
        addBlock();
    char* page = nextPage_;
    nextPage_ += kPageBytes;
    *reinterpret_cast<Block**>(page) = blocks_;
    bump_ = page + kPageHeaderBytes;
    if (page + kPageHeaderBytes == reinterpret_cast<char*>(blocks_))
        bump_ += roundUp(sizeof(Block), alignof(void*));
    pageEnd_ = bump_ + size_t(page + kPageBytes - bump_) / slotBytes_ * slotBytes_;
    QUON_POISON(bump_, size_t(pageEnd_ - bump_));
}

// A free slot links to the next free slot where the object was.
void* RecordPool::allocate()
{
    char* slot;
    if (freeSlots_) {
        slot = freeSlots_;
        QUON_UNPOISON(slot, slotBytes_);
        freeSlots_ = *reinterpret_cast<char**>(slot);
    } else {
        if (bump_ == pageEnd_)
            startPage();
        slot = bump_;
        bump_ += slotBytes_;
        QUON_UNPOISON(slot, slotBytes_);
    }
    Block* block = *reinterpret_cast<Block**>(pageOf(slot));
    ++block->live;
    return slot;
}

void RecordPool::release(void* object) noexcept
{
    char* slot = static_cast<char*>(object);
    Block* block = *reinterpret_cast<Block**>(pageOf(slot));
    --block->live;
    RecordPool* pool = block->owner;
    if (!pool) {
        if (block->live == 0)
            freeBlock(block);
        return;
    }
    *reinterpret_cast<char**>(slot) = pool->freeSlots_;
    pool->freeSlots_ = slot;
    QUON_POISON(slot, pool->slotBytes_);
}

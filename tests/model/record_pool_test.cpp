#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "model/record_pool.h"
#include "model/spatch_obj.h"

namespace {

struct Counted {
    static int alive;
    int value;
    explicit Counted(int v) : value(v) { ++alive; }
    ~Counted() { --alive; }
};
int Counted::alive = 0;

TEST(RecordPool, RecordsLieInOrderAndFreedSlotsComeBack)
{
    TypedRecordPool<Counted> pool;
    std::vector<PooledPtr<Counted>> records;
    for (int i = 0; i < 100000; ++i)
        records.push_back(pool.make(i));
    EXPECT_EQ(Counted::alive, 100000);
    // Within a block, records follow one another.
    EXPECT_EQ(reinterpret_cast<char*>(records[2].get()) - reinterpret_cast<char*>(records[1].get()),
              reinterpret_cast<char*>(records[1].get()) - reinterpret_cast<char*>(records[0].get()));
    std::set<Counted*> distinct;
    for (size_t i = 0; i < records.size(); ++i) {
        ASSERT_EQ(records[i]->value, int(i));
        distinct.insert(records[i].get());
    }
    EXPECT_EQ(distinct.size(), records.size());

    Counted* freed = records[500].get();
    records[500].reset();
    EXPECT_EQ(Counted::alive, 99999);
    auto again = pool.make(7);
    EXPECT_EQ(again.get(), freed);
    records.clear();
    again.reset();
    EXPECT_EQ(Counted::alive, 0);
}

// Records carry no header of their own: they never cross a page, never
// cover a page's first word (which names the block), and are all freed
// whichever order they go in.
TEST(RecordPool, RecordsOfAnySizeStayWithinTheirPages)
{
    struct Odd {
        char bytes[120];
    };
    struct Big {
        char bytes[RecordPool::kLargestObjectBytes];
    };
    TypedRecordPool<Odd> odd;
    TypedRecordPool<Big> big;
    std::vector<PooledPtr<Odd>> odds;
    std::vector<PooledPtr<Big>> bigs;
    for (int i = 0; i < 20000; ++i)
        odds.push_back(odd.make());
    for (int i = 0; i < 40; ++i)
        bigs.push_back(big.make());
    auto checkWithinPage = [](const void* p, size_t bytes) {
        const size_t offset = reinterpret_cast<uintptr_t>(p) % RecordPool::kPageBytes;
        EXPECT_GE(offset, RecordPool::kPageHeaderBytes);
        EXPECT_LE(offset + bytes, RecordPool::kPageBytes);
    };
    for (const auto& r : odds)
        checkWithinPage(r.get(), sizeof(Odd));
    for (const auto& r : bigs)
        checkWithinPage(r.get(), sizeof(Big));
    // Every other one first, then the rest from the back; a freed slot is
    // the next one handed out.
    Odd* lastFreed = nullptr;
    for (size_t i = 0; i < odds.size(); i += 2) {
        lastFreed = odds[i].get();
        odds[i].reset();
    }
    auto reused = odd.make();
    EXPECT_EQ(reused.get(), lastFreed);
    while (!odds.empty())
        odds.pop_back();
    bigs.clear();
}

// Blocks made ahead for a count of records hold them as the blocks made
// one at a time would: the same place in its page for every record, a new
// page and a new block at the same records, and the pages handed out ahead
// are exactly those the records lie on. Counts that end inside a page, at
// its end and inside a block's first page; a pool already under way.
TEST(RecordPool, BlocksMadeAheadHoldTheRecordsAsBlocksMadeOnDemand)
{
    struct Knotlike {
        char bytes[72];
    };
    const auto pageOf = [](const void* p) { return uintptr_t(p) / RecordPool::kPageBytes; };
    // Per record: its offset in its page, and whether it starts a page.
    const auto shape = [&](const std::vector<PooledPtr<Knotlike>>& records, size_t from) {
        std::vector<std::pair<uintptr_t, bool>> s;
        for (size_t i = from; i < records.size(); ++i)
            s.push_back({uintptr_t(records[i].get()) % RecordPool::kPageBytes,
                         i == 0 || pageOf(records[i].get()) != pageOf(records[i - 1].get())});
        return s;
    };
    for (const size_t before : {size_t(0), size_t(37), size_t(1000)})
        for (const size_t count : {size_t(1), size_t(56), size_t(56 * 7 + 5), size_t(200000)}) {
            TypedRecordPool<Knotlike> onDemand, ahead;
            std::vector<PooledPtr<Knotlike>> a, b;
            for (size_t i = 0; i < before; ++i) {
                a.push_back(onDemand.make());
                b.push_back(ahead.make());
            }
            std::set<uintptr_t> handed;
            ahead.makeBlocksFor(count, [&](char* memory, size_t bytes) {
                EXPECT_EQ(bytes % RecordPool::kPageBytes, 0u);
                for (size_t at = 0; at < bytes; at += RecordPool::kPageBytes)
                    handed.insert(pageOf(memory + at));
            });
            for (size_t i = 0; i < count; ++i) {
                a.push_back(onDemand.make());
                b.push_back(ahead.make());
            }
            EXPECT_EQ(shape(a, 0), shape(b, 0)) << before << " then " << count;
            std::set<uintptr_t> reached;
            for (size_t i = before; i < b.size(); ++i)
                if (!before || pageOf(b[i].get()) != pageOf(b[before - 1].get()))
                    reached.insert(pageOf(b[i].get()));
            for (uintptr_t page : handed)
                EXPECT_TRUE(reached.count(page)) << before << " then " << count << ": a page handed and not used";
            // Only the rest of the block under way, if any, was not handed.
            std::vector<uintptr_t> unhanded;
            for (uintptr_t page : reached)
                if (!handed.count(page))
                    unhanded.push_back(page);
            for (size_t i = 0; i < unhanded.size(); ++i) {
                ASSERT_GT(before, 0u) << count;
                EXPECT_EQ(unhanded[i], pageOf(b[before - 1].get()) + 1 + i) << before << " then " << count;
            }
        }
}

TEST(RecordPool, ARecordMovedToAnotherObjectOutlivesItsPool)
{
    CSpatchObj target;
    {
        CSpatchObj source;
        PatchVertex* v = source.addVertex(1, 2, 3);
        SplineCurve* c = source.addCurve();
        source.appendKnotOn(c, v);
        for (int i = 0; i < 5000; ++i)
            source.addVertex(float(i), 0, 0);
        target.vertices.push_back(std::move(source.vertices.front()));
        target.curves.push_back(std::move(source.curves.front()));
    }
    ASSERT_EQ(target.vertices.size(), 1u);
    EXPECT_EQ(target.vertices[0]->y, 2.0f);
    EXPECT_EQ(target.curves[0]->knotAt(0)->vertex, target.vertices[0].get());
    target.clearCurves();
    target.clearVertices();  // frees the source's last block (seen by the sanitizers)
}

}  // namespace

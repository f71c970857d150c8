#include <gtest/gtest.h>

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

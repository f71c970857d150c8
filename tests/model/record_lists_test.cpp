/*
 * Puts InlineVector and SlimVector through the same typed tests for growth, insertion, erasure,
 * moves, copies and failing copies, then checks their own capacities and the sizes of the patch
 * records. Each typed test takes its list type from TypeParam and fills it with an element suited
 * to the case: move-only, string, or one whose copy can throw. The two counting element types keep
 * their totals in static members, so the lists have to be gone before a test expects zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/inline_vector.h"
#include "model/patch_records.h"
#include "model/slim_vector.h"

namespace {

// Counts live elements, so that a leak or a double destruction shows.
struct Tracked {
    static int alive;
    std::unique_ptr<int> value;
    explicit Tracked(int v) : value(std::make_unique<int>(v)) { ++alive; }
    Tracked(Tracked&& o) noexcept : value(std::move(o.value)) { ++alive; }
    Tracked& operator=(Tracked&& o) noexcept
    {
        value = std::move(o.value);
        return *this;
    }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

// Reads through each pointer, so the list must not contain moved-from elements, whose value is
// null.
template <typename List>
std::vector<int> valuesOf(const List& list)
{
    std::vector<int> v;
    for (const auto& t : list)
        v.push_back(*t.value);
    return v;
}

// The two list types of the records, with move-only elements and with
// copyable ones.
template <typename Lists>
class RecordList : public ::testing::Test {
};
// testing::Types takes types, not templates, so each list template is wrapped in a type whose Of
// names the list for a given element.
template <template <typename> class ListOf>
struct Lists {
    template <typename T>
    using Of = ListOf<T>;
};
template <typename T>
using TwoInline = InlineVector<T, 2>;
using ListKinds = ::testing::Types<Lists<TwoInline>, Lists<SlimVector>>;
TYPED_TEST_SUITE(RecordList, ListKinds);

// Each edit on the list and on a std::vector side by side, inline and
// beyond it.
TYPED_TEST(RecordList, FollowsAStdVectorThroughGrowthInsertAndErase)
{
    {
        // The surrounding scope ends the list's life before the final check for zero.
        typename TypeParam::template Of<Tracked> list;
        std::vector<int> expected;
        // Expects expected to be updated already. The living count must equal the size, so spare
        // capacity must not hold constructed elements.
        auto same = [&](const char* step) {
            SCOPED_TRACE(step);
            EXPECT_EQ(valuesOf(list), expected);
            EXPECT_EQ(list.size(), expected.size());
            EXPECT_EQ(Tracked::alive, int(expected.size()));
            EXPECT_GE(list.capacity(), list.size());
        };
        EXPECT_TRUE(list.empty());
        list.emplace_back(1);
        list.push_back(Tracked(2));
        expected = {1, 2};
        same("two");
        list.emplace_back(3);
        expected = {1, 2, 3};
        same("grown past the inline room");
        list.insert(list.begin(), Tracked(0));
        list.insert(list.begin() + 2, Tracked(9));
        list.insert(list.end(), Tracked(4));
        expected = {0, 1, 9, 2, 3, 4};
        same("insert at front, middle and end");
        EXPECT_EQ(list.front().value, list[0].value);
        EXPECT_EQ(*list.back().value, 4);
        // erase returns the position after the removed 9, where the 2 now stands.
        auto next = list.erase(list.begin() + 2);
        EXPECT_EQ(*next->value, 2);
        expected = {0, 1, 2, 3, 4};
        same("erase one");
        list.erase(std::remove_if(list.begin(), list.end(), [](const Tracked& t) { return *t.value % 2 == 1; }),
                   list.end());
        expected = {0, 2, 4};
        same("erase a range");
        list.pop_back();
        expected = {0, 2};
        same("pop_back");
        list.erase(list.begin(), list.begin());
        same("erase nothing");
        list.clear();
        expected.clear();
        same("clear");
        list.emplace_back(5);
        expected = {5};
        same("reused after clear");
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TYPED_TEST(RecordList, MovesShortAndLongListsAndLeavesTheSourceEmpty)
{
    using List = typename TypeParam::template Of<Tracked>;
    {
        // The counts lie below, at and above the inline room of TwoInline.
        for (int count : {0, 1, 2, 3, 7}) {
            SCOPED_TRACE(count);
            List source;
            std::vector<int> expected;
            for (int i = 0; i < count; ++i) {
                source.emplace_back(i);
                expected.push_back(i);
            }
            List moved(std::move(source));
            EXPECT_EQ(valuesOf(moved), expected);
            EXPECT_TRUE(source.empty());
            source.emplace_back(42);  // still usable
            List assigned;
            assigned.emplace_back(-1);
            assigned.emplace_back(-2);
            assigned.emplace_back(-3);
            assigned = std::move(moved);
            EXPECT_EQ(valuesOf(assigned), expected);
            EXPECT_TRUE(moved.empty());
            List& alias = assigned;  // moved onto itself: nothing changes
            assigned = std::move(alias);
            EXPECT_EQ(valuesOf(assigned), expected);
            // Only the elements in assigned and the 42 in source may be left; the three replaced
            // ones must be destroyed.
            EXPECT_EQ(Tracked::alive, count + 1);
        }
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TYPED_TEST(RecordList, ReserveKeepsTheElementsAndCopiesAreIndependent)
{
    using List = typename TypeParam::template Of<std::string>;
    List list{"a", "b"};
    list.reserve(1);
    // At least two rather than exactly two, because the slim list has no inline room that fixes
    // its capacity.
    EXPECT_GE(list.capacity(), 2u);
    list.reserve(10);
    EXPECT_EQ(list.capacity(), 10u);
    EXPECT_EQ(list.size(), 2u);
    const std::string* before = list.data();
    for (int i = 0; i < 8; ++i)
        list.push_back(std::to_string(i));
    EXPECT_EQ(list.data(), before);  // reserved room: no move
    // An element of the list itself, appended while the list grows.
    list.push_back(list[0]);
    // Growth puts the strings into new storage while the argument still refers to the old, so its
    // value has to be taken before the old element goes.
    EXPECT_EQ(list.back(), "a");
    List copy = list;
    copy[0] = "changed";
    EXPECT_EQ(list[0], "a");
    EXPECT_TRUE(copy != list);
    copy[0] = "a";
    EXPECT_TRUE(copy == list);
    list = copy;
    EXPECT_EQ(list.size(), 11u);
    const List& alias = list;  // copied onto itself: nothing changes
    list = alias;
    EXPECT_TRUE(list == copy);
}

// Counts live elements; the copy that finds copiesLeft at 0 throws.
struct ThrowingCopy {
    static int alive;
    // The number of copies that still succeed. The throwing copy takes it to -1, so later copies
    // go through until a test sets it again.
    static int copiesLeft;
    int value;
    explicit ThrowingCopy(int v) : value(v) { ++alive; }
    ThrowingCopy(const ThrowingCopy& o) : value(o.value)
    {
        // Thrown before the count goes up, because no destructor runs for an object whose
        // constructor threw.
        if (copiesLeft-- == 0)
            throw std::runtime_error("copy refused");
        ++alive;
    }
    // Moves leave copiesLeft alone, so they cannot use up the copies a test has allowed.
    ThrowingCopy(ThrowingCopy&& o) noexcept : value(o.value) { ++alive; }
    ThrowingCopy& operator=(const ThrowingCopy&) = default;
    ~ThrowingCopy() { --alive; }
};
int ThrowingCopy::alive = 0;
int ThrowingCopy::copiesLeft = 0;

// A copy that throws on its last element destroys the ones it had made, and
// an assignment that throws leaves its target as it was; inline and beyond.
TYPED_TEST(RecordList, ACopyThatThrowsHalfwayLeavesNothingBehind)
{
    using List = typename TypeParam::template Of<ThrowingCopy>;
    for (int count : {2, 5}) {
        SCOPED_TRACE(count);
        List source;
        for (int i = 0; i < count; ++i)
            source.emplace_back(i);
        // With five elements, four copies succeed and the fifth throws, which leaves four to be
        // destroyed.
        ThrowingCopy::copiesLeft = count - 1;
        EXPECT_THROW({ List copy(source); }, std::runtime_error);
        EXPECT_EQ(ThrowingCopy::alive, count);
        List target;
        target.emplace_back(-1);
        ThrowingCopy::copiesLeft = count - 1;
        EXPECT_THROW(target = source, std::runtime_error);
        ASSERT_EQ(target.size(), 1u);
        EXPECT_EQ(target[0].value, -1);
        // The source's elements and the target's -1, with nothing from the failed copy.
        EXPECT_EQ(ThrowingCopy::alive, count + 1);
    }
    EXPECT_EQ(ThrowingCopy::alive, 0);
}

TEST(RecordList, InlineRoomAndSizes)
{
    InlineVector<std::string, 2> two;
    EXPECT_EQ(two.capacity(), 2u);
    two.push_back("a");
    two.push_back("b");
    EXPECT_EQ(two.capacity(), 2u);  // still inside
    two.push_back("c");
    EXPECT_GT(two.capacity(), 2u);
    static_assert(sizeof(SlimVector<std::string>) == sizeof(void*), "a slim list is one pointer");
    SlimVector<std::string> slim;
    EXPECT_EQ(slim.capacity(), 0u);
    // The two must agree even without any capacity, so that a loop over an empty list does
    // nothing.
    EXPECT_EQ(slim.begin(), slim.end());
}

// A million-vertex cage has millions of each record, so a field that
// reopens a padding hole costs megabytes without failing anything else.
TEST(RecordList, RecordsKeepTheirCompactSizes)
{
    if (sizeof(void*) != 8)
        GTEST_SKIP() << "sizes counted for 64-bit pointers";
    // The sizes are exact, so a record that grows or shrinks on purpose needs its number changed
    // here.
    EXPECT_EQ(sizeof(PatchVertex), 80u);
    EXPECT_EQ(sizeof(CurveKnot), 72u);
    EXPECT_EQ(sizeof(SplineCurve), 32u);
    EXPECT_EQ(sizeof(PatchSurface), 104u);
    EXPECT_EQ(sizeof(VertexCurveLink), 24u);
}

}  // namespace

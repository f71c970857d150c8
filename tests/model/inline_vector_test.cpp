/*
 * Runs InlineVector through growth, insertion, erasure, moves and copies, at sizes that fit its
 * inline room of two elements and at sizes that do not. Move-only elements keep a static count of
 * living instances, which is compared with the expected number along the way, so lost and doubly
 * destroyed elements are noticed as well as wrong values. A std::vector updated by hand holds the
 * expected values. Strings serve where copying is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/inline_vector.h"

namespace {

// Counts live elements, so that a leak or a double destruction shows.
struct Tracked {
    static int alive;
    std::unique_ptr<int> value;
    explicit Tracked(int v) : value(std::make_unique<int>(v)) { ++alive; }
    // The moved-from element still exists and runs its destructor later, so the new one is counted
    // in addition.
    Tracked(Tracked&& o) noexcept : value(std::move(o.value)) { ++alive; }
    // Assignment makes no new element, so the count stays.
    Tracked& operator=(Tracked&& o) noexcept
    {
        value = std::move(o.value);
        return *this;
    }
    ~Tracked() { --alive; }
};
int Tracked::alive = 0;

template <typename List>
std::vector<int> valuesOf(const List& list)
{
    std::vector<int> v;
    for (const auto& t : list)
        v.push_back(*t.value);
    return v;
}

// Each edit on the list and on a std::vector side by side, inline and
// beyond it, with move-only elements.
TEST(InlineVector, FollowsAStdVectorThroughGrowthInsertAndErase)
{
    {
        InlineVector<Tracked, 2> list;
        std::vector<int> expected;
        // A living count above the list's size means an element was not destroyed, one below it
        // that an element was destroyed too often.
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
        same("inline, full");
        EXPECT_EQ(list.capacity(), 2u);
        list.emplace_back(3);
        expected = {1, 2, 3};
        same("grown past the inline room");
        list.insert(list.begin(), Tracked(0));
        list.insert(list.begin() + 2, Tracked(9));
        list.insert(list.end(), Tracked(4));
        expected = {0, 1, 9, 2, 3, 4};
        same("insert at front, middle and end");
        // Compares the pointers, so both have to reach the very same element.
        EXPECT_EQ(list.front().value, list[0].value);
        EXPECT_EQ(*list.back().value, 4);
        auto next = list.erase(list.begin() + 2);
        EXPECT_EQ(*next->value, 2);
        expected = {0, 1, 2, 3, 4};
        same("erase one");
        // remove_if moves 0, 2 and 4 to the front and returns the start of a two-element tail,
        // which erase then destroys.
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

TEST(InlineVector, MovesInlineAndHeapListsAndLeavesTheSourceEmpty)
{
    {
        for (int count : {0, 1, 2, 3, 7}) {
            SCOPED_TRACE(count);
            InlineVector<Tracked, 2> source;
            std::vector<int> expected;
            for (int i = 0; i < count; ++i) {
                source.emplace_back(i);
                expected.push_back(i);
            }
            InlineVector<Tracked, 2> moved(std::move(source));
            EXPECT_EQ(valuesOf(moved), expected);
            EXPECT_TRUE(source.empty());
            source.emplace_back(42);  // still usable
            // Three elements put the target beyond its inline room, so the assignment has old
            // elements to destroy and storage of its own to give up.
            InlineVector<Tracked, 2> assigned;
            assigned.emplace_back(-1);
            assigned.emplace_back(-2);
            assigned.emplace_back(-3);
            assigned = std::move(moved);
            EXPECT_EQ(valuesOf(assigned), expected);
            EXPECT_TRUE(moved.empty());
            // These are the count elements now in assigned, plus the 42 in source.
            EXPECT_EQ(Tracked::alive, count + 1);
        }
    }
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(InlineVector, ReserveKeepsTheElementsAndCopiesAreIndependent)
{
    InlineVector<std::string, 2> list{"a", "b"};
    list.reserve(1);
    EXPECT_EQ(list.capacity(), 2u);
    list.reserve(10);
    EXPECT_EQ(list.capacity(), 10u);
    EXPECT_EQ(list.size(), 2u);
    const std::string* before = list.data();
    // Two strings plus eight fill the reserved ten exactly, so the append after the loop has to
    // grow.
    for (int i = 0; i < 8; ++i)
        list.push_back(std::to_string(i));
    EXPECT_EQ(list.data(), before);  // reserved room: no move
    // An element of the list itself, appended while the list grows.
    list.push_back(list[0]);
    EXPECT_EQ(list.back(), "a");
    InlineVector<std::string, 2> copy = list;
    copy[0] = "changed";
    EXPECT_EQ(list[0], "a");
    EXPECT_TRUE(copy != list);
    copy[0] = "a";
    EXPECT_TRUE(copy == list);
}

}  // namespace

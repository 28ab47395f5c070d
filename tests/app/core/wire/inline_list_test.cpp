/*
 * Exercises InlineList, which keeps a few entries inside itself and spills to a block when they
 * outgrow it. Copies, moves, assignments and clearing run at sizes on both sides of the limit of
 * two, with an entry type that counts its living objects. A second test compares lists by content.
 */
#include "core/wire/inline_list.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <utility>

namespace oz {
namespace {

// Counts the entries alive, so that a list that leaks or destroys one twice shows.
struct Tracked {
    static inline int alive = 0;
    QString text;

    explicit Tracked(QString from) : text(std::move(from)) { ++alive; }
    Tracked(const Tracked &other) : text(other.text) { ++alive; }
    Tracked(Tracked &&other) noexcept : text(std::move(other.text)) { ++alive; }
    // Assignment neither creates nor ends an object, so the count stays as it is.
    Tracked &operator=(const Tracked &) = default;
    Tracked &operator=(Tracked &&) noexcept = default;
    ~Tracked() { --alive; }
    friend bool operator==(const Tracked &, const Tracked &) = default;
};

using List = InlineList<Tracked, 2>;

List listOf(int size)
{
    List list;
    for (int entry = 0; entry < size; ++entry)
        list.emplace_back(QString::number(entry));
    return list;
}

void expectEntries(const List &list, int size)
{
    ASSERT_EQ(list.size(), std::size_t(size));
    // Two entries still fit inside; the third makes the list spill.
    EXPECT_EQ(list.isInline(), size <= 2);
    for (int entry = 0; entry < size; ++entry)
        EXPECT_EQ(list[std::size_t(entry)].text, QString::number(entry));
}

struct Case {
    const char *name;
    int size;
};

class InlineListCopies : public testing::TestWithParam<Case> {};

TEST_P(InlineListCopies, KeepEveryEntryOnceInsideOrSpilled)
{
    const int size = GetParam().size;
    {
        // The inner block ends every list before the count is checked after it.
        List original = listOf(size);
        expectEntries(original, size);

        List copy(original);
        expectEntries(copy, size);
        EXPECT_EQ(copy, original);
        expectEntries(original, size);

        List moved(std::move(copy));
        expectEntries(moved, size);
        // Reading the moved-from list is intended: it must be left empty and back on its inner
        // slots, even if it had spilled.
        EXPECT_TRUE(copy.empty());
        EXPECT_TRUE(copy.isInline());

        // Assigned over lists inside and spilled, and onto themselves.
        List assigned = listOf(1);
        assigned = original;
        expectEntries(assigned, size);
        List spilled = listOf(5);
        spilled = std::move(moved);
        expectEntries(spilled, size);
        EXPECT_TRUE(moved.empty());
        List &self = spilled;
        spilled = self;
        spilled = std::move(self);
        expectEntries(spilled, size);

        // The emptied list takes entries again, and a cleared one keeps its block.
        moved.emplace_back(QStringLiteral("again"));
        EXPECT_EQ(moved.back().text, "again");
        spilled.clear();
        EXPECT_TRUE(spilled.empty());
        // With three entries the list had spilled, and it stays so after clear although it is
        // empty.
        EXPECT_EQ(spilled.isInline(), size <= 2);
    }
    EXPECT_EQ(Tracked::alive, 0);
}

INSTANTIATE_TEST_SUITE_P(InlineList, InlineListCopies,
                         testing::Values(Case{"empty", 0}, Case{"one_inside", 1}, Case{"full_inside", 2},
                                         Case{"spilled", 3}, Case{"spilled_twice", 5}),
                         [](const auto &info) { return std::string(info.param.name); });

// The third push makes the first list spill. Reserving 8 then changes only the other list's
// capacity, and the two stay equal because only the entries count.
TEST(InlineList, ComparesEntriesWhereverTheyAreKept)
{
    InlineList<int, 2> inside{1, 2};
    InlineList<int, 2> spilled{1, 2, 3};
    EXPECT_NE(inside, spilled);
    inside.push_back(3);
    EXPECT_EQ(inside, spilled);
    spilled.reserve(8);
    EXPECT_EQ(spilled.capacity(), 8U);
    EXPECT_EQ(inside, spilled);
    EXPECT_NE(inside, (InlineList<int, 2>{1, 2, 4}));
    EXPECT_EQ((InlineList<int, 2>{}), (InlineList<int, 2>{}));
}

} // namespace
} // namespace oz

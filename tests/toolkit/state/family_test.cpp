/*
 * Checks that a Family turns keys into providers and that a container keeps one entry for equal
 * keys of the same family. Each test builds its families locally and reads them through its own
 * container, so no entry outlives a test. Both a struct key with its own qHash and plain int keys
 * are used.
 */
#include "counter_notifier.h"

#include "toolkit/state/family.h"
#include "toolkit/state/notifier_provider.h"
#include "toolkit/state/provider.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Hashed through qHash: a set's hash does not depend on the order its members were added.
struct Filter {
    QString projectId;
    QSet<QString> statuses;
    friend bool operator==(const Filter &, const Filter &) = default;
};

// Must agree with operator==: filters that compare equal have to hash alike, or they would not
// find the same entry. It stays in Filter's namespace so that argument-dependent lookup finds it.
size_t qHash(const Filter &filter, size_t seed)
{
    return qHashMulti(seed, filter.projectId, filter.statuses);
}

struct FamilyCase {
    const char *name;
    Filter first;
    Filter second;
    bool shared;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const FamilyCase &row, std::ostream *out)
{
    *out << row.name;
}

class FamilyKeys : public testing::TestWithParam<FamilyCase> {};

TEST_P(FamilyKeys, EqualKeysShareOneEntryAndOthersGetTheirOwn)
{
    int builds = 0;
    const tk::Family<Filter, tk::NotifierProvider<tk::test::CounterNotifier>> cache{[&builds](tk::Ref, const Filter &) {
        ++builds;
        return std::make_unique<tk::test::CounterNotifier>();
    }};
    tk::ProviderContainer container;
    // The 5 marks the first key's entry. The second key reads 5 if it reaches the same notifier,
    // or 0 from a newly built one.
    container.notifier(cache(GetParam().first)).setCount(5);
    EXPECT_EQ(container.read(cache(GetParam().second)).count, GetParam().shared ? 5 : 0);
    EXPECT_EQ(builds, GetParam().shared ? 1 : 2);
}

// The last lambda makes the case name part of the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Family, FamilyKeys,
    testing::Values(FamilyCase{"same_project", {"p1", {}}, {"p1", {}}, true},
                    FamilyCase{"other_project", {"p1", {}}, {"p2", {}}, false},
                    FamilyCase{"same_statuses_other_order", {"p1", {"todo", "done"}}, {"p1", {"done", "todo"}}, true},
                    FamilyCase{"one_more_status", {"p1", {"todo"}}, {"p1", {"todo", "done"}}, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Family, KeysHashedByStdHashWorkToo)
{
    const tk::Family<int, tk::Provider<int>> square{[](tk::Ref, const int &key) { return key * key; }};
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(square(3)), 9);
    EXPECT_EQ(container.read(square(4)), 16);
}

TEST(Family, AMemberCanBeOverriddenAlone)
{
    const tk::Family<int, tk::Provider<int>> square{[](tk::Ref, const int &key) { return key * key; }};
    // The override belongs to key 3 alone: that key gives -1 instead of 9, while key 4 is still
    // computed.
    tk::ProviderContainer container({square(3).overrideWithValue(-1)});
    EXPECT_EQ(container.read(square(3)), -1);
    EXPECT_EQ(container.read(square(4)), 16);
}

TEST(Family, TwoFamiliesWithEqualKeysStayApart)
{
    // Both families have the same key and value types and are read with key 1, so only the family
    // itself can tell the entries apart.
    const tk::Family<int, tk::Provider<int>> plusOne{[](tk::Ref, const int &key) { return key + 1; }};
    const tk::Family<int, tk::Provider<int>> plusTwo{[](tk::Ref, const int &key) { return key + 2; }};
    tk::ProviderContainer container;
    EXPECT_EQ(container.read(plusOne(1)), 2);
    EXPECT_EQ(container.read(plusTwo(1)), 3);
}

} // namespace

/*
 * Checks the history of used refs: how entries are merged, ranked, matched, capped, decoded and
 * removed. Tests fill it either through recordRef() under a shifted clock or by writing raw JSON
 * into the preference, then look at the suggestions or at the stored text. The store is one
 * instance for the whole process, so the fixture clears it before each test.
 */
#include "core/services/print_ref_history.h"

#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace std::chrono_literals;
using RefEntry = RefHistoryStore::RefEntry;

const DateTime kToday = DateTime::utc({.year = 2024, .month = 6, .day = 1, .hour = 12});
// The product, 86,400,000, is worked out in int, where it still fits, and then widened.
constexpr qint64 kDayMillis = 24 * 3600 * 1000;

class RefHistoryStoreTest : public testing::Test
{
protected:
    // The members are constructed before this body runs, so clear() already works on the new host
    // and the fixed clock while it drops what an earlier test left in the shared instance.
    RefHistoryStoreTest() { waitForTask(store.clear()); }

    // The history as stored in the preference.
    [[nodiscard]] std::vector<RefEntry> stored() const
    {
        const auto &prefs = host.preferences();
        if (!prefs.contains(RefHistoryStore::kPreferenceKey.toStdString()))
            return {};
        const auto text = prefs[RefHistoryStore::kPreferenceKey.toStdString()].get<std::string>();
        // The 0 would only fill in for an entry without a time. value() throws when the text does
        // not decode, so this helper is for well-formed histories.
        return RefHistoryStore::decode(QString::fromStdString(text), 0).value();
    }

    // Writes past the store. The tests call it before their first use of the store after the
    // fixture's clear().
    void seed(const char *json) { host.preferences()[RefHistoryStore::kPreferenceKey.toStdString()] = json; }

    void record(const QString &ref, qint64 timesAgoDays = 0)
    {
        // The shifted clock lives only in this function, so the recording has to be awaited here
        // to get the earlier time.
        const tk::FakeClock then((kToday - std::chrono::milliseconds(timesAgoDays * kDayMillis)).toQDateTime());
        waitForTask(store.recordRef(ref));
    }

    [[nodiscard]] QStringList suggestions(const QString &typed) { return waitForTask(store.getSuggestions(typed)); }

    FakeHost host;
    tk::FakeClock clock{kToday.toQDateTime()};
    RefHistoryStore &store = RefHistoryStore::instance();
};

TEST_F(RefHistoryStoreTest, RecordsTrimmedAndCountsLaterSpellingsAsTheSameRef)
{
    record(QStringLiteral("  AB-12 "));
    record(QStringLiteral("ab-12"));

    // The second spelling raises the count to 2, while the value keeps the first spelling without
    // its blanks.
    EXPECT_EQ(stored(), (std::vector<RefEntry>{{"AB-12", 2, kToday.millisecondsSinceEpoch()}}));
    // The text is compared exactly, so the order v, c, t and the absence of spaces belong to the
    // stored format.
    EXPECT_EQ(host.preferences()[RefHistoryStore::kPreferenceKey.toStdString()],
              QStringLiteral(R"([{"v":"AB-12","c":2,"t":%1}])").arg(kToday.millisecondsSinceEpoch()).toStdString());
}

TEST_F(RefHistoryStoreTest, ABlankRefChangesAndWritesNothing)
{
    for (const QString &blank : {QString(), QStringLiteral("   ")}) {
        waitForTask(store.recordRef(blank));
        EXPECT_FALSE(host.preferences().contains(RefHistoryStore::kPreferenceKey.toStdString()));
    }
}

TEST_F(RefHistoryStoreTest, EachUseIsWorthAMillionSecondsOfRecency)
{
    struct Row {
        const char *name;
        qint64 twiceUsedDaysAgo;
        QStringList expected;
    };
    // The ref used twice has one use more, worth 1,000,000 seconds. Ten days are 864,000 seconds,
    // so it still leads; twelve days are 1,036,800 seconds, so it falls behind.
    const Row rows[] = {
        {"twice_ten_days_ago_outranks_once_today", 10, {"twice", "once"}},
        {"twice_twelve_days_ago_does_not", 12, {"once", "twice"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the second row would add its uses to the counts of the first.
        waitForTask(store.clear());
        record(QStringLiteral("twice"), row.twiceUsedDaysAgo);
        record(QStringLiteral("twice"), row.twiceUsedDaysAgo);
        record(QStringLiteral("once"));
        EXPECT_EQ(suggestions(QString()), row.expected);
    }
}

TEST_F(RefHistoryStoreTest, EqualCountsRankTheMoreRecentFirst)
{
    record(QStringLiteral("older"), 3);
    record(QStringLiteral("newer"), 1);
    EXPECT_EQ(suggestions(QString()), (QStringList{"newer", "older"}));
}

TEST_F(RefHistoryStoreTest, PrefixMatchesComeBeforeOtherMatches)
{
    for (int use = 0; use < 9; ++use)
        record(QStringLiteral("xab"));
    record(QStringLiteral("abc"));
    record(QStringLiteral("zzz"));

    // The query counts as "ab", trimmed and in any case. With nine uses against one, "xab" would
    // win on rank, yet the prefix match goes first; "zzz" does not contain the query and is left
    // out.
    EXPECT_EQ(suggestions(QStringLiteral(" AB ")), (QStringList{"abc", "xab"}));
}

TEST_F(RefHistoryStoreTest, AnEmptyQueryGivesTheEightBest)
{
    // The ages run from 10 days for r0 down to 1 day for r9, all with one use, so r1 and r0 are
    // the two cut off.
    for (int ref = 0; ref < 10; ++ref)
        record(QStringLiteral("r%1").arg(ref), 10 - ref); // r9 is the most recent
    EXPECT_EQ(suggestions(QString()), (QStringList{"r9", "r8", "r7", "r6", "r5", "r4", "r3", "r2"}));
}

TEST_F(RefHistoryStoreTest, KeepsTwoHundredAndDropsTheLowestRanked)
{
    QString history = QStringLiteral("[");
    // Each entry is one second older than the one before, so old0 ranks highest and old199 lowest.
    // The span of 199 seconds is far less than one use is worth.
    for (int ref = 0; ref < RefHistoryStore::kMaxEntries; ++ref)
        history += QStringLiteral(R"({"v":"old%1","c":2,"t":%2},)").arg(ref).arg(kToday.millisecondsSinceEpoch() - ref * 1000);
    // Replaces the comma left behind the last entry, which would make the text invalid JSON.
    history.back() = u']';
    seed(history.toUtf8().constData());

    record(QStringLiteral("new")); // count 1 today: below every old entry, which counts 2
    std::vector<RefEntry> entries = stored();
    EXPECT_EQ(entries.size(), 200U);
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const RefEntry &e) { return e.value == "new"; }));

    record(QStringLiteral("old5")); // now 3 uses: it moves to the top
    record(QStringLiteral("brand")); // dropped again
    entries = stored();
    EXPECT_EQ(entries.size(), 200U);
    EXPECT_EQ(entries.front().value, "old5");
    EXPECT_EQ(entries[1].value, "old0");
    // The lowest old entry is still there: "old5" only raised a count, and "brand" was itself the
    // lowest of 201.
    EXPECT_EQ(entries.back().value, "old199");
}

TEST_F(RefHistoryStoreTest, ReadsStoredEntriesLeniently)
{
    struct Row {
        const char *name;
        const char *stored;
        std::optional<std::vector<RefEntry>> expected;
    };
    const qint64 now = 5'000;
    // A missing or null count becomes 1 and a missing time becomes now, but a wrong type rejects
    // the whole history: in "element_not_object" the valid first entry is lost as well.
    const Row rows[] = {
        {"complete", R"([{"v":"a","c":3,"t":7}])", std::vector<RefEntry>{{"a", 3, 7}}},
        {"without_count_used_once", R"([{"v":"a","t":7}])", std::vector<RefEntry>{{"a", 1, 7}}},
        {"null_count_used_once", R"([{"v":"a","c":null,"t":7}])", std::vector<RefEntry>{{"a", 1, 7}}},
        {"without_time_used_now", R"([{"v":"a","c":2}])", std::vector<RefEntry>{{"a", 2, now}}},
        {"value_not_text", R"([{"v":1,"c":2,"t":3}])", std::nullopt},
        {"count_not_integer", R"([{"v":"a","c":2.5}])", std::nullopt},
        {"element_not_object", R"([{"v":"a"},3])", std::nullopt},
        {"not_an_array", R"({"v":"a"})", std::nullopt},
        {"not_json", "[{", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RefHistoryStore::decode(QString::fromUtf8(row.stored), now), row.expected);
    }
}

TEST_F(RefHistoryStoreTest, ADamagedHistoryReadsEmptyAndStaysUntilOverwritten)
{
    seed(R"([{"v":"a","c":2,"t":1},{"v":7}])");
    // The second entry has a number as its value, so the valid "a" is not suggested either.
    EXPECT_TRUE(suggestions(QString()).isEmpty());
    EXPECT_EQ(host.preferences()[RefHistoryStore::kPreferenceKey.toStdString()], R"([{"v":"a","c":2,"t":1},{"v":7}])");
    // The ref is not in the history, yet the removal writes: the history read as empty is stored
    // as an empty list over the damaged text.
    waitForTask(store.removeRef(QStringLiteral("x")));
    EXPECT_EQ(host.preferences()[RefHistoryStore::kPreferenceKey.toStdString()], "[]");
}

TEST_F(RefHistoryStoreTest, RemovesEveryEntryOfTheRefInAnyCase)
{
    seed(R"([{"v":"AB","c":2,"t":1},{"v":"ab","c":1,"t":1},{"v":"abc","c":1,"t":1}])");
    // The whole ref is compared, trimmed and in any case, so both spellings go while "abc", which
    // merely starts with it, stays.
    waitForTask(store.removeRef(QStringLiteral(" ab ")));
    EXPECT_EQ(suggestions(QString()), QStringList{"abc"});
}

TEST_F(RefHistoryStoreTest, ClearForgetsAtOnceAndRemovesThePreference)
{
    record(QStringLiteral("AB-12"));
    // A QCoro task starts running when it is called, so the suggestions below are asked for after
    // clear() has begun but before it has been waited for.
    QCoro::Task<> clearing = store.clear();
    const QStringList during = waitForTask(store.getSuggestions(QString()));
    waitForTask(std::move(clearing));

    EXPECT_TRUE(during.isEmpty());
    EXPECT_TRUE(suggestions(QString()).isEmpty());
    // Clearing removes the key itself, whereas removing a last ref leaves an empty list behind.
    EXPECT_FALSE(host.preferences().contains(RefHistoryStore::kPreferenceKey.toStdString()));
}

} // namespace
} // namespace oz::test

// Version comparison, the choice of the release in the feed, the notes of its description and
// when the after-update dialog is due.
#include "self_update/release_note.h"
#include "self_update/update_check.h"
#include "self_update/update_feed.h"
#include "self_update/version_compare.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz {
namespace {

// One comparison: whether the candidate is newer than the base. The order matters, as equal
// versions give false both ways round.
struct VersionCase {
    const char *name;
    const char *base;
    const char *candidate;
    bool newer;
};

class VersionCompare : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionCompare, ComparesTheFirstThreePartsAsNumbers)
{
    const VersionCase &row = GetParam();
    EXPECT_EQ(isNewerVersion(QString::fromLatin1(row.base), QString::fromLatin1(row.candidate)), row.newer);
}

// In partsAreNumbers, 1.10.0 beats 1.9.9 because 10 is more than 9; compared as text, "10" would
// come before "9". A missing part counts as zero, so 1.2 equals 1.2.0. In fourthPartIgnored the
// versions differ only after the third part and count as equal.
INSTANTIATE_TEST_SUITE_P(Table, VersionCompare,
                         testing::Values(VersionCase{"shortEqualsPadded", "1.2", "1.2.0", false},
                                         VersionCase{"paddedEqualsShort", "1.2.0", "1.2", false},
                                         VersionCase{"partsAreNumbers", "1.9.9", "1.10.0", true},
                                         VersionCase{"olderIsNotNewer", "1.10.0", "1.9.9", false},
                                         VersionCase{"fourthPartIgnored", "1.2.3.1", "1.2.3.9", false},
                                         VersionCase{"patchStep", "1.0.8", "1.0.9", true},
                                         VersionCase{"majorWins", "1.99.99", "2.0.0", true}),
                         [](const auto &info) { return std::string(info.param.name); });

// Each bad version is tried on both sides, since either may come from outside the program. The
// list covers a letter, an empty part, a leading space, a minus sign and an empty string; none of
// them may be read as zero.
TEST(VersionCompare, APartThatIsNoNumberFails)
{
    for (const char *bad : {"1.2.x", "1..2", " 1.2.3", "1.2.-3", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)isNewerVersion(QStringLiteral("1.0.0"), QString::fromLatin1(bad)), std::invalid_argument);
        EXPECT_THROW((void)isNewerVersion(QString::fromLatin1(bad), QStringLiteral("1.0.0")), std::invalid_argument);
    }
    // Every part counts for the check, also past the third.
    EXPECT_THROW((void)isNewerVersion(QStringLiteral("1.0.0"), QStringLiteral("1.0.0.x")), std::invalid_argument);
}

// Makes a complete feed item for the given platform. The tests vary the platform, version and
// address, while the description and signature stay fixed so that they can be compared.
QByteArray item(const char *os, const char *version, const char *url = "https://updates.example/a.zip")
{
    return QByteArray("<item><title>r</title><sparkle:shortVersionString>") + version +
           "</sparkle:shortVersionString><description><![CDATA[<ul><li><b>T</b> s</li></ul>]]></description>"
           "<enclosure sparkle:os=\"" + os + "\" url=\"" + url + "\" sparkle:edSignature=\"c2ln\"/></item>";
}

QByteArray feed(const QByteArray &items)
{
    return "<?xml version=\"1.0\"?><rss xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
           "<channel>" + items + "</channel></rss>";
}

// The order in the feed decides, not the version: the macOS item is skipped, and 1.2.0 is taken
// although a later Linux item has 3.0.0. The separate address shows that the parts come from the
// same item.
TEST(UpdateFeed, TheFirstItemForThisPlatformIsTheRelease)
{
    const FeedRelease release =
        UpdateFeed::releaseIn(feed(item("macos", "9.0.0") + item("linux", "1.2.0", "https://u.example/l.zip") + item("linux", "3.0.0")));
    EXPECT_EQ(release.version, "1.2.0");
    EXPECT_EQ(release.archiveUrl, "https://u.example/l.zip");
    EXPECT_EQ(release.signature, "c2ln");
    EXPECT_EQ(release.description, "<ul><li><b>T</b> s</li></ul>");
}

// An item needs no more than a Linux enclosure to count as the release. What it lacks comes back
// as an absent value, and judging that is left to the caller. A feed with no such item is an error
// instead.
TEST(UpdateFeed, MissingPartsAreAbsentAndNoReleaseFails)
{
    const FeedRelease bare = UpdateFeed::releaseIn(feed("<item><enclosure sparkle:os=\"linux\"/></item>"));
    EXPECT_FALSE(bare.version);
    EXPECT_FALSE(bare.archiveUrl);
    EXPECT_FALSE(bare.signature);
    EXPECT_FALSE(bare.description);

    // The message is compared as well as the type, which EXPECT_THROW cannot do. ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        (void)UpdateFeed::releaseIn(feed(item("macos", "2.0.0") + item("windows", "2.0.0")));
        ADD_FAILURE() << "a feed without a release for this platform was accepted";
    } catch (const std::runtime_error &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), UpdateFeed::kNoRelease);
    }
    EXPECT_THROW((void)UpdateFeed::releaseIn("<html><body>Bad gateway"), std::runtime_error);
    // A complete Linux item comes before the broken end, so the reader must go through the whole
    // document and not return at the first match.
    EXPECT_THROW((void)UpdateFeed::releaseIn(feed(item("linux", "1.0.0")) + "<broken"), std::runtime_error);
}

// Hostile feeds, also the regression inputs of the feed's fuzz target: each fails with a
// runtime_error, never with a crash or another exception.
TEST(UpdateFeed, HostileFeedsFailPlainly)
{
    // The nesting row opens 100000 elements without closing one. In the entity row a is 10
    // characters, b is ten times a and c ten times b, so the three uses of c would grow to 3000
    // characters. The NUL row passes its length of 25, because a length taken from the C string
    // would end at the NUL.
    const struct {
        const char *name;
        QByteArray xml;
    } cases[] = {
        {"fuzz_nested_deep", QByteArray("<rss>") + QByteArray("<a>").repeated(100000)},
        {"fuzz_entity_expansion", "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;"
                                  "&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><rss><item>"
                                  "<enclosure sparkle:os=\"macos\"/><description>&c;&c;&c;</description></item></rss>"},
        {"fuzz_nul_byte", QByteArray("<rss><item>\0</item></rss>", 25)},
        {"fuzz_empty", QByteArray()},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW((void)UpdateFeed::releaseIn(row.xml), std::runtime_error);
    }
}

// The three items show the title rules: a bold word is taken out of the text once, so its second
// appearance stays in the subtitle; an item without bold has an empty title; and a bold inside
// another element still counts. HTML outside list items, like the heading, gives no note.
TEST(ReleaseNotes, EachListItemIsANoteTitledByItsFirstBold)
{
    const QList<ReleaseNote> notes = releaseNotesFromHtml(QStringLiteral(
        "<h2>1.2</h2><ul><li><b>Faster boards</b> Boards open faster. <b>Faster boards</b> again</li>"
        "<li>  Plain item without bold  </li><li><span><b>Deep</b></span> nested</li></ul>"));
    ASSERT_EQ(notes.size(), 3);
    EXPECT_EQ(notes[0].title, "Faster boards");
    EXPECT_EQ(notes[0].subtitle, "Boards open faster. Faster boards again") << "the title is taken out once";
    EXPECT_FALSE(notes[0].icon);
    EXPECT_EQ(notes[1].title, "");
    EXPECT_EQ(notes[1].subtitle, "Plain item without bold");
    EXPECT_EQ(notes[2].title, "Deep");
    EXPECT_EQ(notes[2].subtitle, "nested");
    EXPECT_TRUE(releaseNotesFromHtml(QStringLiteral("<p>No list</p>")).isEmpty());
}

// Hostile descriptions, also the regression inputs of the feed's fuzz target: whatever the
// server sends, the sheet gets at most kMaxNotes notes of bounded length.
struct HostileNotesCase {
    // An input and the exact number of notes it must give. For the long lists that number is
    // kMaxNotes, so the test fails if the cap is missed in either direction.
    const char *name;
    QString html;
    qsizetype notes;
};

class HostileNotes : public testing::TestWithParam<HostileNotesCase> {};

QString repeated(const char *text, int times)
{
    return QString::fromLatin1(text).repeated(times);
}

// The extra one in both bounds leaves room for the ellipsis that is added after a cut.
TEST_P(HostileNotes, StayWithinWhatTheSheetShows)
{
    const QList<ReleaseNote> notes = releaseNotesFromHtml(GetParam().html);
    EXPECT_EQ(notes.size(), GetParam().notes);
    for (const ReleaseNote &note : notes) {
        EXPECT_LE(note.title.size(), kMaxNoteTitle + 1);
        EXPECT_LE(note.subtitle.size(), kMaxNoteSubtitle + 1);
    }
}

// The first three rows give far more items than the cap: separate ones, ones never closed and ones
// nested in each other. The next two put their weight into a single item, by length or by depth.
// Empty input gives no note, but a lone li tag gives one although it has no text.
INSTANTIATE_TEST_SUITE_P(
    Table, HostileNotes,
    testing::Values(HostileNotesCase{"issue_two_thousand_notes", "<ul>" + repeated("<li><b>Fix</b> one more fix</li>", 2000), kMaxNotes},
                    HostileNotesCase{"issue_twenty_thousand_unclosed_notes", "<ul>" + repeated("<li><b>F</b> x", 20000), kMaxNotes},
                    HostileNotesCase{"items_inside_items", repeated("<ul><li><b>F</b> x", 3000), kMaxNotes},
                    HostileNotesCase{"note_pages_long", "<li><b>" + repeated("t", 5000) + "</b>" + repeated("s ", 50000), 1},
                    HostileNotesCase{"bold_nested_deep", "<li>" + repeated("<b>", 20000) + "t", 1},
                    HostileNotesCase{"fuzz_empty", QString(), 0},
                    HostileNotesCase{"fuzz_lone_item", "<li>", 1},
                    HostileNotesCase{"fuzz_cut_multibyte_text", "<li><b>" + QString(QChar(0x00e9)).repeated(3000), 1}),
    [](const auto &info) { return std::string(info.param.name); });

// The 200 and 700 characters lie above the two limits. The cut text keeps the full limit and the
// ellipsis comes on top, so the result is one character longer than the limit.
TEST(ReleaseNotes, ALongNoteIsCutWithAnEllipsis)
{
    const QList<ReleaseNote> notes = releaseNotesFromHtml("<li><b>" + repeated("t", 200) + "</b> " + repeated("s", 700) + "</li>");
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes[0].title, repeated("t", kMaxNoteTitle) + QChar(0x2026));
    EXPECT_EQ(notes[0].subtitle, repeated("s", kMaxNoteSubtitle) + QChar(0x2026));
}

// An absent stored value means that no notes have been shown yet, which is not the same as an
// older version.
struct DueCase {
    const char *name;
    std::optional<QString> stored;
    const char *running;
    bool due;
};

class AfterUpdateDue : public testing::TestWithParam<DueCase> {};

TEST_P(AfterUpdateDue, OnceAfterEveryChangeOfTheRunningVersion)
{
    const DueCase &row = GetParam();
    EXPECT_EQ(UpdateCheck::afterUpdateDue(row.stored, QString::fromLatin1(row.running)), row.due);
}

// The dialog is due on a first run and after a step up, but not after a step down or for a version
// already shown. Going from 1.0.8 to 1.0.9 is the exception that stays quiet, while a first run on
// 1.0.9 is still due. 1.0.10 counts as newer than 1.0.8 because the parts are compared as numbers.
INSTANTIATE_TEST_SUITE_P(Table, AfterUpdateDue,
                         testing::Values(DueCase{"firstRun", std::nullopt, "1.0.4", true},
                                         DueCase{"upgraded", QStringLiteral("1.0.4"), "1.0.5", true},
                                         DueCase{"alreadyShown", QStringLiteral("1.0.5"), "1.0.5", false},
                                         DueCase{"downgraded", QStringLiteral("1.0.6"), "1.0.5", false},
                                         DueCase{"quietVersionAfterUpgrade", QStringLiteral("1.0.8"), "1.0.9", false},
                                         DueCase{"quietVersionFirstRun", std::nullopt, "1.0.9", true},
                                         DueCase{"pastTheQuietVersion", QStringLiteral("1.0.8"), "1.0.10", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz

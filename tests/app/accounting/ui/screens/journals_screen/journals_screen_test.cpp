/*
 * Drives the journals page against scripted server replies and checks its counters, filters,
 * search, cells, navigation and author card. A test sets the JSON answers, pushes a JournalsScreen
 * onto the navigator, waits for the data to arrive and then reads the table's rows, the counters
 * or the navigator's overlay. Answers have to be in place before the page opens, because opening
 * it starts the loading; a later answer reaches an open page only after a change event. Most tests
 * share the fixture's container, while the one that loads the page repeatedly makes a fresh
 * container each time.
 */
#include "accounting/src/ui/screens/journals_screen/journals_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_person_card.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_columns.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_builder.h"
#include "tests/app/accounting/ui/screens/journals_screen/journal_page_fixture.h"
#include "tests/app/accounting/ui/shown_person_card.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/overlay.h>

#include <QListView>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace oz::accounting::test {
namespace {

// The defaults describe a posted manual entry of 500.00, so a test names only the fields it is
// about.
struct EntrySpec {
    QString number;
    QString memo;
    QString source = QStringLiteral("manual");
    QString status = QStringLiteral("posted");
    // Left empty, this is sent as JSON null, meaning the entry reverses nothing.
    std::optional<QString> reversalOf;
    qint64 total = 50'000;
};

// The entries as "ledger.recentEntries" sends them, ids e1, e2, ... in the list's order.
QByteArray recentEntriesJson(const std::vector<EntrySpec> &entries)
{
    tk::Json list = tk::Json::array();
    int index = 0;
    for (const EntrySpec &entry : entries) {
        tk::Json row;
        // The index is raised before use, so the first entry is e1. A reversalOf of "e3" therefore
        // points at the third entry in the list.
        row["id"] = QStringLiteral("e%1").arg(++index).toStdString();
        row["number"] = entry.number.toStdString();
        // All entries share today's date, so the date cannot tell them apart, and the tests expect
        // the rows in the order of the list.
        row["date"] = dayKey(today());
        row["memo"] = entry.memo.toStdString();
        row["source"] = entry.source.toStdString();
        row["status"] = entry.status.toStdString();
        // Both branches are wrapped in tk::Json because the conditional operator needs one common
        // type for a string and a null.
        row["reversalOfId"] = entry.reversalOf ? tk::Json(entry.reversalOf->toStdString()) : tk::Json(nullptr);
        row["createdBy"] = "Maya Haddad";
        row["createdAt"] = dayKey(today());
        row["totalMinor"] = entry.total;
        list.push_back(row);
    }
    return QByteArray::fromStdString(list.dump());
}

QByteArray entryCountsJson(qint64 total)
{
    // Only the total varies. The counts are independent of the entries sent, which lets a test
    // claim 1500 entries while listing 1000.
    return QByteArray::fromStdString(
        tk::Json{{"total", total}, {"thisMonth", 12}, {"manual", 3}, {"reversed", 1}}.dump());
}

std::vector<EntrySpec> manyEntries(int count)
{
    std::vector<EntrySpec> entries;
    // Numbers are padded with zeros to four digits: JE-0001 up to JE-1000 for a thousand entries.
    for (int i = 0; i < count; ++i)
        entries.push_back({.number = QStringLiteral("JE-%1").arg(i + 1, 4, 10, QLatin1Char('0')), .memo = QStringLiteral("Entry")});
    return entries;
}

// Reads the rows the table holds after filter and search, in table order, so a comparison checks
// both which entries are shown and their sequence.
std::vector<QString> entryNumbersOf(const JournalsScreen *screen)
{
    std::vector<QString> numbers;
    for (const JournalEntry &entry : screen->table()->rows())
        numbers.push_back(entry.number);
    return numbers;
}

class JournalsScreenTest : public JournalPageTest
{
protected:
    void SetUp() override
    {
        JournalPageTest::SetUp();
        // Defaults for tests that do not care about these calls; a test replaces one by answering
        // the same name again before it opens the page.
        books.answer(QStringLiteral("ledger.entryCounts"), entryCountsJson(4));
        books.answer(QStringLiteral("ledger.recentEntries"), "[]");
        books.answer(QStringLiteral("directory.members"), "[]");
    }

    JournalsScreen *openJournals(int width = 1280)
    {
        // Widths above 700 get a desktop height, narrower ones the tall shape of a phone.
        navigator.resize(width, width > 700 ? 720 : 844);
        auto *screen = new JournalsScreen(container.ref());
        setAcScope(screen, container.ref()); // the module's page, which dialogs open over
        navigator.push(screen, QStringLiteral("journals"));
        // A provider's value is null until its reply is in, so both replies must have arrived.
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns a pointer.
        EXPECT_TRUE(oz::test::waitUntil(
            [this] { return container.read(journalEntriesProvider).value() && container.read(entryCountsProvider).value(); }, 5000));
        // The providers have their values by now, but the page may still have to take them in and
        // lay itself out.
        oz::test::runUntilIdle();
        return screen;
    }

    // The tests address the counters by position: 0 is the total, 1 this month, 2 manual and 3
    // reversed.
    [[nodiscard]] static std::vector<AcKpiStrip::Cell *> countersOf(const JournalsScreen *screen)
    {
        return screen->counters()->cells();
    }
};

TEST_F(JournalsScreenTest, TheCountersWaitWithAnEllipsisWhileTheCountsLoad)
{
    // The counts stay unanswered while the entries arrive. That is why openJournals is not used
    // here: it waits for both and would time out.
    books.hold(QStringLiteral("ledger.entryCounts"));
    books.answer(QStringLiteral("ledger.recentEntries"), recentEntriesJson(manyEntries(3)));
    auto *screen = new JournalsScreen(container.ref());
    navigator.push(screen, QStringLiteral("journals"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(journalEntriesProvider).value() != nullptr; }, 5000));
    oz::test::runUntilIdle();
    for (const AcKpiStrip::Cell *cell : countersOf(screen))
        EXPECT_EQ(cell->kpi().value, "…") << cell->kpi().label.toStdString();
    EXPECT_EQ(countersOf(screen)[0]->kpi().note, "In the ledger") << "nothing is known to be missing while the counts load";
    // The date is worked out from today(), so the expected text holds in whatever month the test
    // runs.
    EXPECT_EQ(countersOf(screen)[1]->kpi().note, "Posted since " + formatDay(QDate(today().year(), today().month(), 1)));
    EXPECT_EQ(countersOf(screen)[2]->kpi().note, "Entered by hand");
    EXPECT_EQ(countersOf(screen)[3]->kpi().note, "Corrected by reversal");
}

TEST_F(JournalsScreenTest, TheFirstCounterSaysHowMuchOfTheLedgerIsListed)
{
    struct Case {
        int loaded;
        qint64 total;
        QString caption;
    };
    // With 1000 of 1500 loaded the caption admits that the list is partial; with 40 of 40 nothing
    // is left out and it says so plainly.
    const std::vector<Case> cases{{1000, 1500, "Latest 1000 listed below"}, {40, 40, "In the ledger"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.total);
        books.answer(QStringLiteral("ledger.recentEntries"), recentEntriesJson(manyEntries(c.loaded)));
        books.answer(QStringLiteral("ledger.entryCounts"), entryCountsJson(c.total));
        // Books of their own for each case, so that each loads afresh.
        tk::ProviderContainer scope{{sessionProvider.overrideWithValue(books.session())}};
        // The QPointer turns null when the page is deleted, which is how the end of each round can
        // tell that it is gone.
        QPointer<JournalsScreen> screen = new JournalsScreen(scope.ref());
        navigator.push(screen, QStringLiteral("journals"));
        // Counts and entries are separate replies that can arrive in either order, and the caption
        // depends on both, so each is awaited before the caption is read.
        ASSERT_TRUE(oz::test::waitUntil([&] { return countersOf(screen)[0]->kpi().value == QString::number(c.total); }, 5000));
        ASSERT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == std::size_t(c.loaded); }, 5000));
        EXPECT_EQ(countersOf(screen)[0]->kpi().note, c.caption);
        EXPECT_EQ(countersOf(screen)[2]->kpi().value, "3");
        navigator.pop();
        // The page uses this round's container, which is destroyed at the closing brace, so the
        // page must be deleted first.
        ASSERT_TRUE(oz::test::waitUntil([&] { return screen.isNull(); }, 5000));
    }
}

TEST_F(JournalsScreenTest, TheSourceChoiceOffersPresentSourcesAndTheManualCounterClearsIt)
{
    books.answer(QStringLiteral("ledger.recentEntries"),
                 recentEntriesJson({{.number = "JE-0001", .memo = "Opening balances", .source = "manual"},
                                    {.number = "INV-0042", .memo = "Invoice INV-0042", .source = "invoice"},
                                    {.number = "PAY-0007", .memo = "Payment to Blue Ink", .source = "payment"},
                                    {.number = "INV-0043", .memo = "Invoice INV-0043", .source = "invoice"}}));
    JournalsScreen *screen = openJournals();
    std::vector<QString> offered;
    // The two invoices must yield a single choice, and sources that no entry has must not appear.
    for (const auto &[source, text] : screen->sourceChoice()->items())
        offered.push_back(text);
    EXPECT_EQ(offered, (std::vector<QString>{"All sources", "Manual journal", "Invoice", "Payment"})) << "in declared order";

    screen->setSource(JournalSource::invoice);
    EXPECT_EQ(entryNumbersOf(screen), (std::vector<QString>{"INV-0042", "INV-0043"}));
    // Calls the manual counter's tap handler directly. It has to switch to manual entries and drop
    // the invoice choice together, or the two filters would exclude each other and leave no rows.
    countersOf(screen)[2]->kpi().onTap();
    EXPECT_TRUE(screen->filter().manualOnly);
    EXPECT_FALSE(screen->filter().source) << "the source choice is cleared";
    EXPECT_EQ(screen->tabs()->selectedIndex(), 1);
    EXPECT_TRUE(screen->sourceChoice()->isHidden());
    EXPECT_EQ(entryNumbersOf(screen), std::vector<QString>{"JE-0001"});
    screen->setManualOnly(false);
    EXPECT_FALSE(screen->sourceChoice()->isHidden());
    // All four rows return, which shows that the earlier invoice choice was really cleared and not
    // just hidden.
    EXPECT_EQ(entryNumbersOf(screen).size(), 4U);

    books.answer(QStringLiteral("ledger.recentEntries"), "[]");
    // The new answer alone changes nothing on an open page; the change event for journal_entries
    // makes it load again.
    ASSERT_TRUE(books.emitChanged({"journal_entries"}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return screen->sourceChoice()->items().size() == 1; }, 5000)) << "with no entries only All sources";
}

TEST_F(JournalsScreenTest, TheSearchIsUntrimmedAndTheBadgesTellReversals)
{
    books.answer(QStringLiteral("ledger.recentEntries"),
                 recentEntriesJson({{.number = "JE-0012", .memo = "Office rent"},
                                    {.number = "JE-0020", .memo = "Reversal of the wrong account", .reversalOf = QString("e3")},
                                    {.number = "JE-0019", .memo = "Wrong account", .status = "voided"},
                                    {.number = "JE-0030", .memo = "Deposit", .source = "receipt", .total = 123'456}}));
    JournalsScreen *screen = openJournals();
    struct Case {
        QString typed;
        std::vector<QString> found;
    };
    // Matching ignores case and covers number and memo: "je-001" finds JE-0012 and JE-0019 but not
    // JE-0020. "rent " finds nothing, since no character follows rent in "Office rent", which
    // shows that the blank is kept. The empty text comes last so that all four rows are back for
    // the checks below.
    const std::vector<Case> cases{{"je-001", {"JE-0012", "JE-0019"}},
                                  {"rent", {"JE-0012"}},
                                  {"rent ", {}},
                                  {"REVERSAL", {"JE-0020"}},
                                  {"", {"JE-0012", "JE-0020", "JE-0019", "JE-0030"}}};
    for (const Case &c : cases) {
        screen->search()->input()->setText(c.typed);
        EXPECT_EQ(entryNumbersOf(screen), c.found) << '"' << c.typed.toStdString() << '"';
    }

    // The columns are built here a second time, with money and totals from the page's own
    // container, so cells can be checked as values without reading painted text.
    const auto values = std::make_shared<JournalEntryCellValues>(
        JournalEntryCellValues{.money = container.read(moneyProvider), .totals = container.read(journalTotalsProvider)});
    const auto columns = journalEntryColumns(values);
    const std::vector<JournalEntry> rows = screen->table()->rows();
    // Column 6 is the status. A posted entry that reverses another is badged Reversal, while a
    // voided one is badged Reversed, so the link counts as well as the status.
    EXPECT_EQ(columns[6].cell(rows[0]).pill, (AcBadgeLook{"Posted", AcTone::positive}));
    EXPECT_EQ(columns[6].cell(rows[1]).pill, (AcBadgeLook{"Reversal", AcTone::warning}));
    EXPECT_EQ(columns[6].cell(rows[2]).pill, (AcBadgeLook{"Reversed", AcTone::neutral}));
    // Totals are in minor units: 123456 becomes 1,234.56.
    EXPECT_EQ(columns[3].cell(rows[3]).content, "1,234.56");
    EXPECT_EQ(columns[4].cell(rows[3]).content, "Money received");
    EXPECT_EQ(columns[5].cell(rows[3]), AcCell::person("Maya Haddad"));
    // Totals are looked up by entry id, so a copy with an id that has no total must give an empty
    // cell and not a zero.
    JournalEntry unknown = rows[0];
    unknown.id = "missing";
    EXPECT_TRUE(columns[3].cell(unknown).content.isEmpty()) << "no total, no amount";
    EXPECT_FALSE(screen->table()->shownCells(0).empty());

    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope look(dark);
        for (const int width : {1280, 390}) {
            // The open page is resized instead of being built again, so the pictures also exercise
            // its change between wide and narrow layouts.
            navigator.resize(width, width > 700 ? 720 : 844);
            oz::test::runUntilIdle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/journals/list_%1_%2")
                                                            .arg(width)
                                                            .arg(dark ? "dark" : "light"))
                             .isEmpty());
        }
    }
}

TEST_F(JournalsScreenTest, TheHeaderStartsAJournalARowOpensItsEntryAndTheTabRowRunsAReport)
{
    books.answer(QStringLiteral("ledger.recentEntries"), recentEntriesJson({{.number = "JE-0012", .memo = "Office rent"}}));
    books.answer(QStringLiteral("ledger.linesOf"), "[]");
    JournalsScreen *screen = openJournals();
    // Buttons are found by object name, so renaming one in the page makes this lookup return null.
    QTest::mouseClick(screen->findChild<RoleButton *>("newJournalEntry"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<ManualJournalScreen *>(navigator.currentPage()) != nullptr; }, 3000));
    navigator.pop();
    // The page must be current again before its table is clicked.
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.currentPage() == screen; }, 3000));

    // The overlay is searched anew on each call, because a stored pointer would dangle once the
    // dialog closes.
    const auto dialog = [this] { return navigator.overlay()->findChild<ModalShell *>(); };
    QTest::mouseClick(screen->table()->body()->viewport(), Qt::LeftButton, {}, screen->table()->rowRect(0).center());
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.overlay()->findChild<JournalEntryDialog *>() != nullptr; }, 3000));
    EXPECT_TRUE(dialog()->title().startsWith("JE-0012")) << dialog()->title().toStdString();
    QTest::mouseClick(navigator.overlay()->findChild<JournalEntryDialog *>()->closeButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return dialog() == nullptr; }, 3000));

    QTest::mouseClick(screen->findChild<RoleButton *>("runJournalReport"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.overlay()->findChild<JournalReportBuilder *>() != nullptr; }, 3000));
}

// Whether any pixel of `disc` in `image` is within a small distance of `color`.
bool showsColour(const QImage &image, const QRect &disc, QColor color)
{
    // QRect's bottom and right are the last pixels inside it, hence <= in both loops. An empty
    // rectangle runs no loop and gives false. The rectangle is used directly as image pixels, so
    // the image must be one pixel per widget unit.
    for (int y = disc.top(); y <= disc.bottom(); ++y)
        for (int x = disc.left(); x <= disc.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The differences of the three channels are added up: 7 off in each gives 21 and
            // matches, 8 off in each gives 24 and does not.
            if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) + std::abs(pixel.blue() - color.blue()) < 24)
                return true;
        }
    return false;
}

TEST_F(JournalsScreenTest, TheAuthorsDiscTakesTheirColourAndRestingOnItOpensTheirCard)
{
    oz::test::PlatformLookScope look(false);
    books.answer(QStringLiteral("ledger.recentEntries"), recentEntriesJson(manyEntries(3)));
    // The reply is held back until releaseHeld, so the card can be seen first without and then
    // with the member's details. openJournals still finishes, as it waits only for entries and
    // counts.
    books.script(QStringLiteral("directory.members"),
                 oz::test::ScriptedReply::heldBack(oz::test::ScriptedReply::json(
                     200, R"({"result":[{"id":"m1","name":"Maya Haddad","role":"MANAGER","email":"maya@acme-signs.test","color":"#e6c700"}]})")));
    JournalsScreen *screen = openJournals();
    AcTableView *table = screen->table();
    QWidget *viewport = table->body()->viewport();
    constexpr int byColumn = 5;
    // The rectangle is in viewport coordinates, so it serves both for the mouse moves and for
    // cutting the disc out of the viewport's picture.
    const QRect disc = table->personDisc(0, byColumn);
    ASSERT_FALSE(disc.isEmpty());
    // The same colour as #e6c700 in the held reply.
    const QColor memberColour(0xe6, 0xc7, 0x00);
    EXPECT_FALSE(showsColour(viewport->grab().toImage(), disc, memberColour)) << "no member yet: the name picks the colour";

    QTest::mouseMove(viewport, disc.center());
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownCard(navigator) != nullptr; }, 3000));
    AcPersonCard *card = shownCard(navigator);
    EXPECT_EQ(card->name(), "Maya Haddad");
    // The name comes with the entry itself, so it is there at once; only the details wait for the
    // members.
    EXPECT_EQ(card->detailText(), "Loading…");
    // Card and disc live in different widgets, so both are mapped to the navigator to be compared.
    // Below, QPoint(0, 1) steps from the disc's last pixel row to just under it, and the card's
    // corner then lies 8 further right and 6 further down.
    const QRect frame(card->mapTo(&navigator, card->cardRect().topLeft()), card->cardRect().size());
    // The column sits near the window's right edge: the card opens to the left, under the disc.
    EXPECT_EQ(frame.topRight(), viewport->mapTo(&navigator, disc.bottomRight() + QPoint(0, 1)) + QPoint(8, 6));

    // The members arrive: the open card and the disc change in place.
    books.server.releaseHeld();
    // The wait reads the pointer taken before the release, and the next check shows that it is
    // still the card on display, not a replacement.
    ASSERT_TRUE(oz::test::waitUntil([card] { return card->detailText() == "maya@acme-signs.test"; }, 5000));
    EXPECT_EQ(shownCard(navigator), card);
    EXPECT_EQ(card->roleText(), "Manager");
    // The disc gets its colour in a repaint, which has to happen before the viewport is grabbed
    // again.
    oz::test::runUntilIdle();
    EXPECT_TRUE(showsColour(viewport->grab().toImage(), disc, memberColour));

    // Off the disc, along the row: it closes.
    QTest::mouseMove(viewport, QPoint(disc.right() + 60, disc.center().y()));
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownCard(navigator) == nullptr; }, 3000));
}

} // namespace
} // namespace oz::accounting::test

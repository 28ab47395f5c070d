/*
 * Follows a journal report page from its request for lines to the table, subtitle, badges and PDF
 * that it shows. Each test stores an answer or a refusal for "reports.journalLines", opens the
 * page with March 2025 as its span and waits until it has fetched and built. The tests then change
 * the spec, refresh or print, and check both what the page shows and what was sent. A page goes
 * through two stages, fetching lines and building a report from them, and a spec change that keeps
 * the period repeats only the second.
 */
#include "accounting/src/ui/screens/journals_screen/journal_report_screen.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/journal_report_text.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "components/wrap_row.h"
#include "accounting/src/ui/pdf/print_or_preview_pdf.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_table.h"
#include "tests/app/accounting/ui/screens/journals_screen/painted_journal_table.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/fake_host.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::test {
namespace {

// The same period that reportLinesResult writes as 20250301 to 20250331; the answers and the
// pages' specs should stay in step.
const DateSpan kReportMarch(QDate(2025, 3, 1), QDate(2025, 3, 31));

// One journal line of "reports.journalLines": entry `entry`, on the cash or the rent account.
QByteArray reportLineJson(const QByteArray &entry, const QByteArray &line, bool cash, int debit, int credit)
{
    // `cash` switches the account's id, code, name and type together, so a line cannot mix the two
    // accounts. Texts are pasted in unescaped, so they must not contain quotes. Lines given the
    // same `entry` belong to one journal entry.
    return R"({"entryId":")" + entry + R"(","number":"JE-)" + entry + R"(","date":20250314,"memo":"Office rent","source":"manual",)"
           R"("status":"posted","reversalOfId":null,"createdBy":"dana","lineId":")" + line + R"(","accountId":")" +
           (cash ? "a-cash" : "a-rent") + R"(","accountCode":")" + (cash ? "1000" : "6100") + R"(","accountName":")" +
           (cash ? "Cash" : "Rent") + R"(","accountType":")" + (cash ? "asset" : "expense") + R"(","description":null,)"
           R"("debitMinor":)" + QByteArray::number(debit) + R"(,"creditMinor":)" + QByteArray::number(credit) +
           R"(,"taxMinor":0,"contactId":null,"contactName":null,"projectId":null,"projectCode":null,"projectName":null,"taxCode":null})";
}

// An empty list gives an empty JSON array. `openings` is pasted in as it stands, so it must be a
// JSON object, keyed by account id with a debit and a credit.
QByteArray reportLinesResult(const QList<QByteArray> &lines, const QByteArray &openings = "{}")
{
    return R"({"span":{"start":20250301,"end":20250331},"lines":[)" + lines.join(',') + R"(],"openings":)" + openings + "}";
}

class JournalReportScreenTest : public AccountsPageTest
{
protected:
    // Pushes one more page on each call and leaves the earlier ones below it, so a test that opens
    // several has to pop them itself if it needs the stack as it was.
    JournalReportScreen *open(JournalReportKind kind = JournalReportKind::detail)
    {
        auto *screen = new JournalReportScreen(container.ref(), JournalReportSpec::initial(kind, kReportMarch));
        (void)pushAcPage(root, screen);
        // Waits for both stages to stop, not for a report to exist, so it also returns after a
        // refused fetch, with report() still null.
        EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->fetching() && !screen->building(); }, 5000));
        EXPECT_TRUE(oz::test::waitForAnimationsToEnd(navigator));
        oz::test::runUntilIdle();
        return screen;
    }

    [[nodiscard]] static bool shows(const QWidget *screen, const QString &text)
    {
        const QList<QLabel *> labels = screen->findChildren<QLabel *>();
        // The text must match in full. Visibility is judged relative to the window, so a label
        // hidden itself or by a parent does not count.
        return std::any_of(labels.begin(), labels.end(), [&text](const QLabel *label) { return label->text() == text && label->isVisibleTo(label->window()); });
    }
};

TEST_F(JournalReportScreenTest, TheSubtitleCountsEntriesAndLines)
{
    struct Case {
        QList<QByteArray> lines;
        const char *counts;
    };
    // Five lines over two distinct entry ids must read as 2 entries, not 5. The first case checks
    // the singular: two lines of entry 1 make "1 entry".
    const std::vector<Case> cases{
        {{reportLineJson("1", "l1", true, 5000, 0), reportLineJson("1", "l2", false, 0, 5000)}, " · 1 entry · 2 lines"},
        {{reportLineJson("1", "l1", true, 5000, 0), reportLineJson("1", "l2", false, 0, 5000), reportLineJson("2", "l3", true, 100, 0),
          reportLineJson("2", "l4", false, 0, 60), reportLineJson("2", "l5", false, 0, 40)},
         " · 2 entries · 5 lines"},
    };
    // The answer is replaced before a new page opens, so each page counts its own lines.
    for (const Case &row : cases) {
        SCOPED_TRACE(row.counts);
        books.answer(QStringLiteral("reports.journalLines"), reportLinesResult(row.lines));
        JournalReportScreen *screen = open();
        EXPECT_EQ(screen->subtitle(), formatSpan(kReportMarch) + QString::fromUtf8(row.counts));
        EXPECT_TRUE(screen->exportButton()->isEnabled());
        ASSERT_NE(screen->table(), nullptr);
        // Compared byte for byte, so the order of the keys counts too. The body holds the span and
        // nothing else: the other filters of the spec are not sent.
        EXPECT_EQ(lastBody(QStringLiteral("reports.journalLines")), R"({"span":{"start":20250301,"end":20250331}})");
    }
}

TEST_F(JournalReportScreenTest, OnlyANewPeriodAsksTheServerAgain)
{
    books.answer(QStringLiteral("reports.journalLines"),
                 reportLinesResult({reportLineJson("1", "l1", true, 5000, 0), reportLineJson("1", "l2", false, 0, 5000)}));
    JournalReportScreen *screen = open();
    // The baseline for the counts below: opening the page has cost exactly one request.
    ASSERT_EQ(books.sent(QStringLiteral("reports.journalLines")), 1);

    // The span is unchanged, so the page only rebuilds from the lines it already holds.
    screen->setSpec(screen->spec().copyWith({.columns = std::set{JournalColumn::date, JournalColumn::debit}}));
    EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->building(); }, 5000));
    EXPECT_EQ(books.sent(QStringLiteral("reports.journalLines")), 1) << "the loaded lines are reused";
    ASSERT_TRUE(screen->report());
    EXPECT_EQ(screen->report()->columns, (std::vector<JournalColumn>{JournalColumn::date, JournalColumn::debit}));

    const DateSpan april(QDate(2025, 4, 1), QDate(2025, 4, 30));
    screen->setSpec(screen->spec().copyWith({.span = april}));
    // The second request is waited for first. The two flags alone could still read as idle from
    // before the change, and the test would go on too early.
    EXPECT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("reports.journalLines")) == 2; }, 5000));
    EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->fetching() && !screen->building(); }, 5000));
    EXPECT_EQ(lastBody(QStringLiteral("reports.journalLines")), R"({"span":{"start":20250401,"end":20250430}})");
}

TEST_F(JournalReportScreenTest, AFailedFetchSaysWhyAndKeepsExportShut)
{
    // The refusal is stored before the page opens, so its very first fetch fails and there are no
    // earlier lines to fall back on.
    books.refuse(QStringLiteral("reports.journalLines"), "Reports are offline");
    JournalReportScreen *screen = open();
    EXPECT_TRUE(shows(screen, QStringLiteral("The report couldn’t be run")));
    EXPECT_FALSE(screen->report());
    EXPECT_FALSE(screen->exportButton()->isEnabled());
    EXPECT_FALSE(screen->printButton()->isEnabled());
    // Without a report there is nothing to count, so the subtitle is the period alone.
    EXPECT_EQ(screen->subtitle(), formatSpan(kReportMarch));

    // The same page must recover: the refusal is replaced by an answer, and refresh() fetches
    // again without a change of spec.
    books.answer(QStringLiteral("reports.journalLines"), reportLinesResult({reportLineJson("1", "l1", true, 5000, 0)}));
    screen->refresh();
    EXPECT_TRUE(oz::test::waitUntil([screen] { return screen->report() != nullptr; }, 5000));
    EXPECT_TRUE(screen->exportButton()->isEnabled());
    EXPECT_TRUE(screen->printButton()->isEnabled());
}

TEST_F(JournalReportScreenTest, PrintOpensTheReportsPdfAndAFailedOpenSaysWhy)
{
    // Takes the place of the desktop host, so that a print is recorded as a previewed path and can
    // be made to fail with a chosen reason.
    oz::test::FakeHost host;
    books.answer(QStringLiteral("reports.journalLines"),
                 reportLinesResult({reportLineJson("1", "l1", true, 5000, 0), reportLineJson("1", "l2", false, 0, 5000)}));
    JournalReportScreen *screen = open();
    ASSERT_TRUE(screen->printButton()->isEnabled());
    screen->printButton()->click();
    // The PDF is opened some time after the click, so the test waits for the host to record one
    // path.
    ASSERT_TRUE(oz::test::waitUntil([&host] { return host.previewedPdfs().size() == 1; }, 10000));
    // Only the end of the path is compared, as the folder is not the test's concern; the name must
    // follow the page's suggested file name.
    EXPECT_TRUE(host.previewedPdfs().constFirst().endsWith(printFileName(screen->suggestedFileName())));
    EXPECT_EQ(toastText(), QString()) << "a print that opened says nothing";

    // The first print left no toast, so the text awaited after this click can only come from the
    // failed one.
    host.setPrintingFailure(QStringLiteral("no viewer for PDF files"));
    screen->printButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !toastText().isEmpty(); }, 10000));
    EXPECT_TRUE(toastText().endsWith(QStringLiteral("Couldn't open the PDF for printing: no viewer for PDF files"))) << qPrintable(toastText());
}

TEST_F(JournalReportScreenTest, WithoutLinesOnlyAccountActivityShowsATable)
{
    // One answer serves both kinds: no lines, but an opening debit of 10000 on cash. Detail lists
    // lines and so has nothing to show, while account activity still has a balance to report.
    books.answer(QStringLiteral("reports.journalLines"), reportLinesResult({}, R"({"a-cash":{"debit":10000,"credit":0}})"));
    JournalReportScreen *detail = open(JournalReportKind::detail);
    EXPECT_TRUE(shows(detail, QStringLiteral("Nothing matches")));
    EXPECT_EQ(detail->table(), nullptr);

    // This page lies over the detail page, which still says "Nothing matches". The check holds
    // because shows() searches only the screen it is given.
    JournalReportScreen *activity = open(JournalReportKind::accountActivity);
    EXPECT_FALSE(shows(activity, QStringLiteral("Nothing matches")));
    ASSERT_NE(activity->table(), nullptr);
    EXPECT_FALSE(activity->report()->rows.empty()) << "the opening balances still make rows";
}

TEST_F(JournalReportScreenTest, FilterBadgesAndTheFileNameFollowTheSpec)
{
    books.answer(QStringLiteral("reports.journalLines"),
                 reportLinesResult({reportLineJson("1", "l1", true, 5000, 0), reportLineJson("1", "l2", false, 0, 5000)}));
    JournalReportScreen *screen = open();
    // With nothing filtered the row of badges is not created at all, rather than left empty.
    EXPECT_EQ(screen->findChild<WrapRow *>(QStringLiteral("journalReportFilters")), nullptr);
    // Both changes depart from the starting spec, which has no sources and includes reversed
    // entries, so two badges are expected.
    screen->setSpec(screen->spec().copyWith({.sources = std::set{JournalSource::invoice}, .includeReversed = false}));
    EXPECT_TRUE(oz::test::waitUntil([screen] { return !screen->building(); }, 5000));
    EXPECT_EQ(screen->filters(), (QStringList{"Source: Invoice", "Reversed entries left out"}));
    EXPECT_NE(screen->findChild<WrapRow *>(QStringLiteral("journalReportFilters")), nullptr);
    // The file name is built from the kind and the period; the filters just set do not appear in
    // it.
    EXPECT_EQ(screen->suggestedFileName(), "Journal detail " + formatSpan(kReportMarch));
}

TEST_F(JournalReportScreenTest, AtDesktopSizeGroupTitlesDatesAndLongAmountsShowWhole)
{
    // Replaces the account name inside the finished JSON of the first line. The search text must
    // match what reportLineJson writes exactly, or the replacement does nothing and the group
    // title check below fails.
    const QByteArray longName = R"("accountName":"Bank current account – Emirates NBD")";
    books.answer(QStringLiteral("reports.journalLines"),
                 reportLinesResult({reportLineJson("1", "l1", true, 123456789, 0).replace(R"("accountName":"Cash")", longName),
                                    reportLineJson("1", "l2", false, 0, 123456789)}));
    // Resized before the page opens, so the table is laid out at the desktop width the test is
    // about.
    navigator.resize(1280, 720);
    JournalReportScreen *screen = open();
    screen->setSpec(screen->spec().copyWith({.grouping = DetailGrouping::account}));
    // The table is waited for as well as the build, since it is dereferenced below.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return !screen->building() && screen->table(); }, 5000));
    oz::test::runUntilIdle();
    const std::vector<JournalColumn> &columns = screen->report()->columns;
    const PaintedJournalTable table = paintedTable(*screen->table(), columns);
    // Grouping by account puts a title row first, with the account's code and name in column 0;
    // the first line of that group is row 1.
    EXPECT_EQ(table.cell(0, 0), QStringLiteral("1000 · Bank current account – Emirates NBD"));
    for (std::size_t column = 0; column < columns.size(); ++column) {
        SCOPED_TRACE(label(columns[column]).toStdString());
        EXPECT_EQ(table.headerText(int(column)), label(columns[column]).toUpper());
        // The expected text comes from the report's own row, so a cell that was shortened in
        // painting would differ. The long amount, 123456789, is 1,234,567.89 with two decimals.
        const QString whole = journalRowCellText(screen->report()->rows[1], column, columns[column], Money(QStringLiteral("AED"), 2));
        // A wide column may break its text over two lines; none of it is cut.
        EXPECT_EQ(table.cell(1, int(column)).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString(), whole.toStdString());
    }
    EXPECT_EQ(table.cell(1, 0), formatDay(QDate(2025, 3, 14)));
}

TEST_F(JournalReportScreenTest, SnapshotsInBothLooksAndWidths)
{
    books.answer(QStringLiteral("reports.journalLines"),
                 reportLinesResult({reportLineJson("1", "l1", true, 5000, 0), reportLineJson("1", "l2", false, 0, 5000),
                                    reportLineJson("2", "l3", true, 12000, 0), reportLineJson("2", "l4", false, 0, 12000)},
                                   R"({"a-cash":{"debit":10000,"credit":0}})"));
    // Two looks by two widths by two reports make eight snapshots.
    for (const bool dark : {false, true}) {
        // Lives for one pass of the outer loop, so both widths are drawn in the same look before
        // the next one is set.
        oz::test::PlatformLookScope scope(dark);
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(width);
            // The height goes with the width: 1280 by 720 for a desktop window, 390 by 844 for a
            // narrow one.
            navigator.resize(width, width == 1280 ? 720 : 844);
            // Keeps the eight names apart, for instance "general_ledger_390_dark".
            const QString suffix = QLatin1Char('_') + QString::number(width) + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
            JournalReportScreen *grouped = open(JournalReportKind::detail);
            grouped->setSpec(grouped->spec().copyWith({.grouping = DetailGrouping::account}));
            EXPECT_TRUE(oz::test::waitUntil([grouped] { return !grouped->building(); }, 5000));
            oz::test::runUntilIdle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("journal_reports/detail_by_account") + suffix).isEmpty());
            (void)open(JournalReportKind::generalLedger);
            EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("journal_reports/general_ledger") + suffix).isEmpty());
            // Two pages were pushed in this pass, the ledger over the detail report, so two pops
            // bring the stack back to where it began. Pending work runs after each pop, so that
            // the first page is gone before the next is taken off.
            navigator.pop();
            oz::test::runUntilIdle();
            navigator.pop();
            oz::test::runUntilIdle();
        }
    }
}

} // namespace
} // namespace oz::accounting::test

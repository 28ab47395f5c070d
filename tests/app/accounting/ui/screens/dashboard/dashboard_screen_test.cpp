/*
 * Drives the whole dashboard screen against the scripted books and checks what its header,
 * figures, action list, activity log and charts show, and where clicks lead. Tests set up
 * documents and replies before open(), because the screen starts to load as soon as it is built.
 * The settled form of open() waits for the figures and both charts but not for the action list or
 * the log, so tests that fill those wait for them separately. Tests with a reply that is held back
 * or fails open the screen unsettled and wait for the one state they need.
 */
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/screens/dashboard/dashboard_action_items.h"
#include "accounting/src/ui/screens/dashboard/dashboard_activity_log.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/dashboard/dashboard_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QTest>

namespace oz::accounting::dashboard_test {
namespace {

// The activity log's rows as "when|summary|who", in their order; its note alone when it has none.
QStringList shownActivity(const DashboardActivityLog *log)
{
    // The three kinds of label are found by object name and matched by position, which works as
    // long as each row creates one of each. The loop stops at the shortest list, so a row lacking
    // a part shortens the result and does not read past an end.
    const QList<QLabel *> whens = log->findChildren<QLabel *>(QStringLiteral("activityWhen"));
    const QList<AcClampedLabel *> summaries = log->findChildren<AcClampedLabel *>(QStringLiteral("activitySummary"));
    const QList<QLabel *> whos = log->findChildren<QLabel *>(QStringLiteral("activityWho"));
    QStringList rows;
    for (qsizetype row = 0; row < whens.size() && row < summaries.size() && row < whos.size(); ++row)
        rows << whens[row]->text() + QLatin1Char('|') + summaries[row]->text() + QLatin1Char('|') + whos[row]->text();
    // A note is added after any rows, so a log that showed both would not match an expectation for
    // the note alone.
    for (const char *note : {"activityNothingYet", "activityLoadFailed"})
        if (const auto *label = log->findChild<QLabel *>(QLatin1String(note)))
            rows << label->text();
    return rows;
}

class DashboardScreenTest : public DashboardFixture
{
protected:
    [[nodiscard]] AcTable<DashboardActionItem> *itemsTable() const { return screen->actionItems()->table(); }

    // Gives the span of the latest request for the results, or an empty string if none was sent.
    // It is compared as text, so the order of the keys matters as well as their values.
    [[nodiscard]] std::string lastProfitAndLossSpan() const
    {
        QByteArray body;
        for (const oz::test::RecordedRequest &request : books.server.requests())
            if (request.path == QStringLiteral("/accounting/rpc/reports.profitAndLoss"))
                body = request.body;
        return body.isEmpty() ? std::string() : tk::Json::parse(body.toStdString()).at("span").dump();
    }
};

TEST_F(DashboardScreenTest, TheHeaderAndTheFiguresSayWhereTheBooksStand)
{
    // Receivables are 100000 + 250000 = 350000, of which the first invoice, three days late, is
    // overdue. The bill is due in 30 days, outside the week ahead, so Payables shows its amount
    // but stays neutral.
    salesDocuments = {dueDocument("inv-1", DocumentKind::invoice, 100000, -3), dueDocument("inv-2", DocumentKind::invoice, 250000, 20)};
    purchaseDocuments = {dueDocument("bill-1", DocumentKind::bill, 40000, 30)};
    open();
    EXPECT_EQ(screen->subtitle(), "Acme Signs · Financial year 01/01/2026 – 31/12/2026 · as at 10/05/2026");
    EXPECT_EQ(kpiTexts(), (QStringList{"Cash & bank=AED 125.0K|1 account|neutral",
                                       "Receivables=AED 3,500.00|AED 1,000.00 overdue|negative",
                                       "Payables=AED 400.00|Nothing due within 7 days|neutral",
                                       "Revenue, year to date=AED 545.5K|Gross margin 66.3%|neutral",
                                       "Net profit, year to date=AED 123.3K|Net margin 22.6%|positive"}));
    EXPECT_EQ(screen->trendPanel()->subtitle(), "Last 6 months · AED");
    // The results are asked for over the whole financial year, not up to the current day.
    EXPECT_EQ(lastProfitAndLossSpan(), R"({"start":20260101,"end":20261231})");
}

TEST_F(DashboardScreenTest, TheActionListShowsTenRowsAndCountsAllOfThem)
{
    // Invoice i is i days late, so a row's status tells which invoice it shows. The list keeps the
    // served order and stops after ten, while the subtitle counts all twelve.
    for (int i = 1; i <= 12; ++i)
        salesDocuments.push_back(dueDocument(QStringLiteral("inv-%1").arg(i), DocumentKind::invoice, 1000 * i, -i));
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->actionItems()->panel()->subtitle() == "12 open"; }, 5000));
    EXPECT_EQ(itemsTable()->rows().size(), 10u);
    EXPECT_TRUE(itemsTable()->isVisibleTo(screen));
    EXPECT_FALSE(screen->actionItems()->allClear()->isVisibleTo(screen));
    EXPECT_EQ(itemsTable()->rows().front().status.label, "1 day late");
    EXPECT_EQ(itemsTable()->rows().back().status.label, "10 days late");
}

TEST_F(DashboardScreenTest, BesideTheShellsNavigationTheActionItemsShowTheirFiguresWhole)
{
    for (int i = 1; i <= 3; ++i)
        salesDocuments.push_back(dueDocument(QStringLiteral("inv-%1").arg(i), DocumentKind::invoice, 123456789 * i, -12 * i));
    // 1050 pixels are left for the dashboard when 230 of 1280 go to the navigation. The amounts
    // grow to 370370367, or AED 3,703,703.67, to press on the column widths.
    open(1280 - 230);
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->actionItems()->panel()->subtitle() == "3 open"; }, 5000));
    oz::test::runUntilIdle();
    const AcTable<DashboardActionItem> &table = *itemsTable();
    const auto *sideways = screen->findChild<QScrollArea *>(QStringLiteral("actionItemsSideways"));
    ASSERT_NE(sideways, nullptr);
    // The scroll area must be at least as tall as the table; otherwise a horizontal scroll bar
    // would cover the last row.
    EXPECT_GE(sideways->viewport()->height(), table.height()) << "the scroll bar sits under the rows";
    // The content of these columns has to fit between the paddings on both sides of the header
    // cell. Column 2, the party, may be cut short, so it is left out here and its tip is checked
    // below.
    for (const int column : {1, 3, 4, 5}) {
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            const AcCell cell = table.shownCells(row)[std::size_t(column)];
            EXPECT_LE(acCellWidth(cell), table.headerCell(column).width() - 2 * kAcTableCellPadding) << cell.content.toStdString();
        }
    }
    EXPECT_EQ(table.shownCells(0)[2].tip, table.rows().front().party) << "a cut party shows whole under the pointer";
}

TEST_F(DashboardScreenTest, NothingToDoIsAllClear)
{
    // An invoice that is not yet late gives no row, even when it is due within the week; the
    // coming seven days matter for bills.
    salesDocuments = {dueDocument("inv-1", DocumentKind::invoice, 1000, 5)};
    open();
    EXPECT_EQ(screen->actionItems()->panel()->subtitle(), "Nothing needs attention");
    EXPECT_TRUE(screen->actionItems()->allClear()->isVisibleTo(screen));
    EXPECT_EQ(screen->actionItems()->allClear()->message(), "All clear – nothing overdue, due soon or waiting to be filed.");
    EXPECT_FALSE(itemsTable()->isVisibleTo(screen));
}

TEST_F(DashboardScreenTest, TheActivityLogListsTheLatestEightAndNamesTheSystem)
{
    // Ten entries are served, newest first: two here and eight more, from Entry 10 down to Entry
    // 3. Eight fit in the log, so the last one shown is Entry 5, at index 7.
    std::vector<AuditEvent> events{auditEvent(12, QDateTime(kToday, QTime(9, 5)), "Posted INV-0012", QStringLiteral("Dana Reyes")),
                                   auditEvent(11, QDateTime(QDate(2026, 3, 7), QTime(16, 0)), "Locked the books", std::nullopt)};
    for (int i = 10; i > 2; --i)
        events.push_back(auditEvent(i, QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QStringLiteral("Entry %1").arg(i), QStringLiteral("Sam")));
    books.answer(QStringLiteral("audit.list"), rowsJson(events));
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownActivity(screen->activityLog()).size() == 8; }, 5000));
    const QStringList rows = shownActivity(screen->activityLog());
    EXPECT_EQ(rows.at(0), "09:05|Posted INV-0012|Dana Reyes");
    EXPECT_EQ(rows.at(1), "07 Mar|Locked the books|System");
    EXPECT_EQ(rows.at(7), "01 Mar|Entry 5|Sam");
}

TEST_F(DashboardScreenTest, AnEmptyLogSaysSo)
{
    // The default reply for the audit trail is an empty list, which must read as a note and not as
    // a failure.
    open();
    EXPECT_EQ(shownActivity(screen->activityLog()), QStringList{"Nothing yet"});
}

TEST_F(DashboardScreenTest, AFigureWaitsForItsListAndTheRestShowMeanwhile)
{
    holdSales = true;
    // Opened unsettled, because with the sales reply held back Receivables never gets a value and
    // the full wait would fail.
    open(1280, false);
    // value(2) gives an empty string while the strip has fewer cells, where at(2) would be out of
    // range.
    ASSERT_TRUE(oz::test::waitUntil([this] { return kpiTexts().value(2).startsWith("Payables=AED"); }, 5000));
    EXPECT_FALSE(kpiCell("Receivables")->showsValue());
    EXPECT_TRUE(kpiCell("Payables")->showsValue());
}

TEST_F(DashboardScreenTest, AFailedReloadKeepsTheLastDocuments)
{
    salesDocuments = {dueDocument("inv-1", DocumentKind::invoice, 100000, -3)};
    open();
    // Set after open() so that the first load succeeds. The change event then makes the lists load
    // again, and that second request is the one refused.
    refuseDocuments = true;
    ASSERT_TRUE(books.emitChanged({QStringLiteral("trade_documents")}));
    // The wait is for the provider's error, since the texts are expected to stay as they were and
    // so cannot show that the reload has taken place. The idle run after it gives the screen time
    // to react before it is read.
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(documentsProvider(true)).hasError(); }, 5000));
    oz::test::runUntilIdle();
    EXPECT_EQ(kpiTexts().at(1), "Receivables=AED 1,000.00|AED 1,000.00 overdue|negative");
    EXPECT_EQ(itemsTable()->rows().size(), 1u);
}

TEST_F(DashboardScreenTest, AChartThatCannotLoadSaysWhyAndTheOtherIsDrawn)
{
    // With the forecast refused, that chart never reaches its content, so open() must not wait for
    // it.
    books.refuse(QStringLiteral("reports.cashForecast"), "The forecast is not available.");
    open(1280, false);
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->forecast()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_EQ(screen->forecast()->errorMessage(), "The forecast is not available.");
    EXPECT_TRUE(oz::test::waitUntil([this] { return screen->trend()->shown() == AcAsync::Shown::content; }, 5000));
}

TEST_F(DashboardScreenTest, TapsLeadToTheirSectionsAndDocuments)
{
    salesDocuments = {dueDocument("inv-1", DocumentKind::invoice, 100000, -3)};
    open();
    // The row is needed for the click below; without it there would be nothing at row 0 to aim at.
    ASSERT_EQ(itemsTable()->rows().size(), 1u);

    QTest::mouseClick(kpiCell("Receivables"), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return section() == AcSection::sales; }, 2000));
    // A second figure with a different target shows that each leads to its own section and that
    // the first result was not there by chance.
    QTest::mouseClick(kpiCell("Cash & bank"), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return section() == AcSection::banking; }, 2000));

    QTest::mouseClick(itemsTable()->body()->viewport(), Qt::LeftButton, {}, itemsTable()->rowRect(0).center());
    // The link adds the id during the click itself, so no wait is needed here, unlike for the
    // sections.
    EXPECT_EQ(openedDocuments, QStringList{"inv-1"});

    // The expense is started first so that the recorded order tells the two buttons apart.
    kit_test::click(screen->recordExpense());
    kit_test::click(screen->newInvoice());
    EXPECT_EQ(newDocuments, (std::vector{DocumentKind::expense, DocumentKind::invoice}));

    kit_test::click(screen->activityLog()->viewAll());
    EXPECT_TRUE(oz::test::waitUntil([this] { return section() == AcSection::settings; }, 2000));
}

TEST_F(DashboardScreenTest, ATaxReturnToFileIsListedAndLeadsToTheTaxSection)
{
    // Both periods are unfiled, but on 10 May just the first quarter has ended, so one row is
    // expected. It arrives with its own reply, which open() does not wait for.
    books.answer(QStringLiteral("tax.periods"),
                 tax_test::periodsJson({TaxPeriod{.span = DateSpan(QDate(2026, 4, 1), QDate(2026, 6, 30)), .dueDate = QDate(2026, 7, 28)},
                                        TaxPeriod{.span = DateSpan(QDate(2026, 1, 1), QDate(2026, 3, 31)), .dueDate = QDate(2026, 5, 28)}}));
    open();
    ASSERT_TRUE(oz::test::waitUntil([this] { return itemsTable()->rows().size() == 1; }, 5000));
    const DashboardActionItem item = itemsTable()->rows().front();
    EXPECT_EQ(item.type + "|" + item.reference + "|" + item.party + "|" + item.status.label, "VAT return|Jan–Mar 2026|FTA|To file");
    QTest::mouseClick(itemsTable()->body()->viewport(), Qt::LeftButton, {}, itemsTable()->rowRect(0).center());
    EXPECT_TRUE(oz::test::waitUntil([this] { return section() == AcSection::tax; }, 2000));
    // A tax row has no document behind it; the click has to change the section and open nothing.
    EXPECT_TRUE(openedDocuments.isEmpty());
}

// The name is used both as the suffix of the test's name and in the picture's file name, so it is
// limited to letters and digits and has to be unique.
struct FailedLoad {
    const char *name;
    oz::test::ScriptedReply reply;
};

class DashboardLoadFailures : public DashboardScreenTest, public testing::WithParamInterface<FailedLoad> {};

TEST_P(DashboardLoadFailures, AreToldWithATryAgainAndNeverShownAsLoadingOrEmpty)
{
    // The same reply goes to a source of the figures and to the activity log, so one run covers
    // both ways of telling about a failure. It has to be in place before open() sends the first
    // requests.
    books.script(QStringLiteral("reports.movements"), GetParam().reply);
    books.script(QStringLiteral("audit.list"), GetParam().reply);
    open(1280, false);
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->loadFailure()->isVisibleTo(screen); }, 5000));
    EXPECT_FALSE(screen->loadFailure()->message().isEmpty());
    EXPECT_TRUE(screen->retryButton()->isVisibleTo(screen));
    // The failed figure shows a dash and a note in a neutral tone, in contrast to a loading one,
    // whose value is empty.
    ASSERT_TRUE(oz::test::waitUntil([this] { return kpiTexts().value(0) == "Cash & bank=–|Couldn't load|neutral"; }, 5000))
        << kpiTexts().join('\n').toStdString();
    // With a source missing, the list cannot know that nothing is due, so an empty list must not
    // be presented as all clear.
    EXPECT_NE(screen->actionItems()->panel()->subtitle(), "Nothing needs attention");
    EXPECT_FALSE(screen->actionItems()->allClear()->isVisibleTo(screen));
    EXPECT_EQ(shownActivity(screen->activityLog()), QStringList{"The activity log couldn't be loaded."});
    // The picture is taken once pending work is done; the ASSERT stops the case if the screen
    // never comes to rest.
    ASSERT_TRUE(oz::test::runUntilIdle());
    EXPECT_FALSE(oz::test::snapshot(module, QStringLiteral("accounting/dashboard_failed_") + QString::fromLatin1(GetParam().name)).isEmpty());

    // Proper replies replace the failing ones before the click, and one press of the button has to
    // bring back both the figure and the log.
    books.answer(QStringLiteral("reports.movements"), R"({"a-bank":{"debit":12500000,"credit":0}})");
    books.answer(QStringLiteral("audit.list"), "[]");
    QTest::mouseClick(screen->retryButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return kpiTexts().value(0) == "Cash & bank=AED 125.0K|1 account|neutral"; }, 5000))
        << kpiTexts().join('\n').toStdString();
    EXPECT_FALSE(screen->loadFailure()->isVisibleTo(screen));
    EXPECT_EQ(shownActivity(screen->activityLog()), QStringList{"Nothing yet"});
}

// The replies fail at different stages: an empty result, text where an object with debit and
// credit belongs, a number beyond the range of a double (1e400, against a limit of about 1.8e308),
// a page that is not JSON despite status 200, and an error status. They are shaped for the
// movements; the log, which expects a list, gets them as well.
INSTANTIATE_TEST_SUITE_P(
    Replies, DashboardLoadFailures,
    testing::Values(FailedLoad{"nullResult", oz::test::ScriptedReply::json(200, R"({"result":null})")},
                    FailedLoad{"wrongTypes", oz::test::ScriptedReply::json(200, R"({"result":{"a-bank":"lots"}})")},
                    FailedLoad{"tooLarge", oz::test::ScriptedReply::json(200, R"({"result":{"a-bank":{"debit":1e400,"credit":0}}})")},
                    FailedLoad{"htmlWith200", oz::test::ScriptedReply{.status = 200, .body = "<html><body>Sign in to the proxy</body></html>",
                                                                     .headers = {{"Content-Type", "text/html"}}}},
                    FailedLoad{"serverFault", oz::test::ScriptedReply::json(500, R"({"error":"boom"})")}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting::dashboard_test

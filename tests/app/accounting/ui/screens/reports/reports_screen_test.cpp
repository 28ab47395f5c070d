/*
 * Tests the hub's links and what a report page shows around its figures: period text, company,
 * currency, header choices and the export button. Each test first decides how the loopback books
 * respond to a method, by answering, holding or refusing it, and only then opens the hub or a
 * page. Held replies freeze a page in its loading state, so its texts and defaults can be read
 * without rows. Most results arrive later through the event loop, hence the waits before the
 * checks. Today is the fixture's fixed day, which the expected periods depend on.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_period_picker.h"
#include "accounting/src/ui/screens/reports/report_link.h"
#include "accounting/src/ui/screens/reports/statement_view.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/reports/reports_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::reports_test {
namespace {

class ReportsScreenTest : public ReportsFixture
{
protected:
    // Searches the hub afresh on each call and gives null while no link has that title, so it can
    // serve as a wait condition while the hub's links change. The hub has to be open.
    [[nodiscard]] ReportLink *link(const QString &title) const
    {
        for (ReportLink *each : hub->findChildren<ReportLink *>())
            if (each->title() == title)
                return each;
        return nullptr;
    }

    [[nodiscard]] ReportPage *pushedPage() const { return section->findChild<ReportPage *>(); }
};

TEST_F(ReportsScreenTest, BeforeTheSettingsLoadTheTaxLinkIsGenericAndTheFrameHasNoCompanyOrCurrency)
{
    // Held before the hub opens, so that the company, currency and tax regime stay unknown for the
    // whole test.
    books.hold(QStringLiteral("settings.load"));
    openHub();
    ASSERT_NE(link(QStringLiteral("Tax return")), nullptr);
    ReportPage *page = openReport(FinancialReport::balanceSheet);
    EXPECT_EQ(oz::test::shownLabel(page->frame(), "reportCompany"), "");
    // The text has to end right after "Amounts in ", which shows that no currency is filled in as
    // a guess.
    EXPECT_TRUE(oz::test::shownLabel(page->frame(), "reportPeriod").endsWith(" · Amounts in ")) << oz::test::shownLabel(page->frame(), "reportPeriod").toStdString();
}

TEST_F(ReportsScreenTest, TheHubNamesTheRegimesTaxAndEachRegisterLinkSwitchesTheSection)
{
    openHub();
    // This title appears only once the settings are in; until then the link reads "Tax return".
    // Waiting for it keeps the loop from looking up a link that is not there yet.
    ASSERT_TRUE(oz::test::waitUntil([this] { return link(QStringLiteral("VAT return")) != nullptr; }, 5000));
    const std::vector<std::pair<QString, AcSection>> registers{{QStringLiteral("VAT return"), AcSection::tax},
                                                               {QStringLiteral("General ledger"), AcSection::accounts},
                                                               {QStringLiteral("Budget vs actual"), AcSection::budgets},
                                                               {QStringLiteral("Journal register"), AcSection::journals}};
    for (const auto &[title, target] : registers) {
        SCOPED_TRACE(title.toStdString());
        // The click before has moved the section away, so it is put back; each link is then seen
        // to make the switch itself.
        container.ref().notifier(sectionProvider).set(AcSection::reports);
        // The provider is read right after the click with no wait, so the switch has to happen
        // within the click.
        kit_test::click(link(title));
        EXPECT_EQ(container.ref().read(sectionProvider), target);
    }
}

TEST_F(ReportsScreenTest, AReportLinkPushesItsPage)
{
    openHub();
    ASSERT_TRUE(oz::test::waitUntil([this] { return link(QStringLiteral("Trial balance")) != nullptr; }, 5000));
    kit_test::click(link(QStringLiteral("Trial balance")));
    // The page exists before it is visible, so both are awaited before its header is read.
    ASSERT_TRUE(oz::test::waitUntil([this] { return pushedPage() != nullptr && pushedPage()->isVisible(); }, 5000));
    EXPECT_EQ(pushedPage()->report(), FinancialReport::trialBalance);
    EXPECT_EQ(pushedPage()->header()->trail().last(), "Financial statements");
}

TEST_F(ReportsScreenTest, ThePeriodTextFollowsTheReport)
{
    // With these replies held, the pages have no rows, and the export button has to stay off while
    // the period text is already there.
    books.hold(QStringLiteral("reports.profitAndLoss"));
    books.hold(QStringLiteral("reports.stockValuation"));
    books.hold(QStringLiteral("reports.yearlyComparison"));
    openHub();
    // The settings have to be in first: the checks below expect AED, and the fiscal year comes
    // from them too.
    ASSERT_TRUE(oz::test::waitUntil([this] { return link(QStringLiteral("VAT return")) != nullptr; }, 5000));
    struct Case {
        FinancialReport report;
        QString text;
    };
    const std::vector<Case> cases{
        // The fiscal year runs past today: the expense report stops at today.
        {FinancialReport::expensePerSales, "Project figures · per AED 1,000 of sales · 01/01/2025 – 14/12/2025"},
        {FinancialReport::profitAndLoss, "For the period 01/01/2025 – 31/12/2025"},
        {FinancialReport::stockValuation, "As at " + formatDay(kReportsToday)},
        {FinancialReport::yearlyComparison, "Project figures · full fiscal years"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // The pages are not popped, so each one lies on top of the last; the checks go through the
        // returned page, not through a search of the section.
        ReportPage *page = openReport(c.report);
        EXPECT_EQ(page->periodText(), c.text);
        EXPECT_TRUE(oz::test::shownLabel(page->frame(), "reportPeriod").startsWith(c.text));
        EXPECT_TRUE(oz::test::shownLabel(page->frame(), "reportPeriod").endsWith("Amounts in AED"));
        EXPECT_FALSE(page->exportButton()->isEnabled());
    }
}

TEST_F(ReportsScreenTest, TheYearlyComparisonSamePeriodReadsTodaysDayAndMonth)
{
    books.hold(QStringLiteral("reports.yearlyComparison"));
    ReportPage *page = openReport(FinancialReport::yearlyComparison);
    // Tab 0 is the starting choice of full fiscal years; tab 1 cuts each year at today's day and
    // month, here 14 Dec.
    kit_test::click(kit_test::tabAt(headerTabs(page, QStringLiteral("reportSamePeriod")), 1));
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->state().samePeriod; }, 2000));
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->periodText() == "Project figures · each year to 14 Dec"; }, 2000))
        << page->periodText().toStdString();
}

TEST_F(ReportsScreenTest, ProfitAndLossAsksForTheWholeYearWithItsComparisonAndExportsOnceLoaded)
{
    // Only the sections with a comparison total pass one; for the others reportSectionJson writes
    // null. The page has to accept both in one reply.
    const std::string reply = R"({"span":{"start":20250101,"end":20251231},"compareSpan":{"start":20240101,"end":20241231},)"
                              R"("revenue":)" + reportSectionJson("Revenue", {{"Sales", 500000}}, 500000, 400000) +
                              R"(,"costOfSales":)" + reportSectionJson("Cost of sales", {}, 0) +
                              R"(,"operatingExpenses":)" + reportSectionJson("Operating expenses", {{"Rent", 100000}}, 100000, 90000) +
                              R"(,"otherIncome":)" + reportSectionJson("Other income", {}, 0) +
                              R"(,"otherExpenses":)" + reportSectionJson("Other expenses", {}, 0) + "}";
    books.answer(QStringLiteral("reports.profitAndLoss"), QByteArray::fromStdString(reply));
    ReportPage *page = openReport(FinancialReport::profitAndLoss);
    ASSERT_TRUE(waitForRows(page));
    // Compared as text, so the order of the keys counts as well as the values. The span is the
    // whole fiscal year to 31 December, though today is the 14th.
    EXPECT_EQ(lastBody(QStringLiteral("reports.profitAndLoss")).dump(),
              R"({"span":{"start":20250101,"end":20251231},"compare":true,"projectId":null})");
    EXPECT_TRUE(page->exportButton()->isEnabled());
    EXPECT_EQ(page->exportButton()->kitIcon(), acKitIcon(AcIcon::download));
    auto *statement = page->frame()->findChild<StatementView *>();
    ASSERT_NE(statement, nullptr);
    // One column for the year and one for the year before, as the request asked for the
    // comparison.
    EXPECT_EQ(statement->figureColumns(), 2);
    EXPECT_EQ(statement->lines().back().label, "Net profit");
    // The first CSV row is the header: an empty value above the labels, then the two spans in the
    // order of the columns.
    EXPECT_EQ(page->csvRows()->front(), (AcCsvRow{QVariant(), "01/01/2025 – 31/12/2025", "01/01/2024 – 31/12/2024"}));
}

TEST_F(ReportsScreenTest, ExportStaysOffWhenTheReportFails)
{
    books.refuse(QStringLiteral("reports.trialBalance"), "The ledger is being rebuilt");
    ReportPage *page = openReport(FinancialReport::trialBalance);
    ASSERT_TRUE(oz::test::waitUntil([page] {
        // The static_cast relies on the frame's body being an AcAsync. The wait is for its error
        // state because export is also off during loading, so an earlier check would pass without
        // the failure having arrived.
        const auto *async = qobject_cast<const QWidget *>(page->frame()->body());
        return async && static_cast<const AcAsync *>(async)->shown() == AcAsync::Shown::error;
    }, 5000));
    EXPECT_FALSE(page->exportButton()->isEnabled());
    EXPECT_FALSE(page->csvRows().has_value());
}

TEST_F(ReportsScreenTest, AReportOpenedAgainStartsFromTheDefaults)
{
    books.hold(QStringLiteral("reports.profitAndLoss"));
    ReportPage *first = openReport(FinancialReport::profitAndLoss);
    // The span has to be filled in before the tab is clicked, so that the page has finished taking
    // its defaults and does not overwrite the choice.
    ASSERT_TRUE(oz::test::waitUntil([first] { return first->state().span == DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)); }, 5000));
    kit_test::click(kit_test::tabAt(headerTabs(first, QStringLiteral("reportComparative")), 1));
    ASSERT_TRUE(oz::test::waitUntil([first] { return !first->state().comparative; }, 2000));
    // The first page is gone before the second is made, so anything left of its choices could only
    // come from state kept outside the page.
    delete first;
    ReportPage *again = openReport(FinancialReport::profitAndLoss);
    // This is the value the first page had switched off; the checks after it cover defaults that
    // the test did not touch.
    EXPECT_TRUE(again->state().comparative);
    EXPECT_EQ(again->state().per, 1000);
    EXPECT_TRUE(again->state().projectFigures);
    EXPECT_EQ(again->state().asOf, kReportsToday);
}

TEST_F(ReportsScreenTest, APageOpenedBeforeTheSettingsKeepsTheCalendarYear)
{
    // An April start makes the two outcomes differ: with a January start the calendar year and the
    // fiscal year would be the same span.
    settings.fiscalYearStartMonth = 4;
    books.hold(QStringLiteral("settings.load"));
    books.hold(QStringLiteral("reports.cashFlow"));
    ReportPage *early = openReport(FinancialReport::cashFlow);
    // Without settings the page falls back to the calendar year, and the span is there as soon as
    // the page is open.
    EXPECT_EQ(*early->state().span, DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)));
    serveSettings();
    // The first request is still held, so the new answer counts only once the provider is made to
    // ask again.
    container.ref().invalidate(settingsProvider);
    // The company name, shown in capitals, is the sign that the settings have reached the open
    // page; only then does an unchanged span prove anything.
    ASSERT_TRUE(oz::test::waitUntil([early] { return oz::test::shownLabel(early->frame(), "reportCompany") == "ACME SIGNS"; }, 5000));
    EXPECT_EQ(*early->state().span, DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)));
    ReportPage *later = openReport(FinancialReport::cashFlow);
    // 14 December 2025 lies in the fiscal year that began on 1 April 2025, so it runs to 31 March
    // 2026.
    EXPECT_EQ(*later->state().span, DateSpan(QDate(2025, 4, 1), QDate(2026, 3, 31)));
}

TEST_F(ReportsScreenTest, TheFiscalYearDropdownOffersTwoOrMoreYearsNewestFirst)
{
    settings.fiscalYearStartMonth = 4;
    // The fixture's SetUp has already turned the old settings into a reply, so a change to
    // `settings` has no effect until it is served again.
    serveSettings();
    books.hold(QStringLiteral("reports.monthlyComparison"));
    ReportPage *page = openReport(FinancialReport::monthlyComparison);
    EXPECT_EQ(page->header()->findChild<AcDropdownBase *>(QStringLiteral("reportFiscalYear")), nullptr);
    // Builds a reply that differs only in the list of years, so the dropdown's coming and going
    // can be put down to their number.
    const auto comparison = [](const char *years) {
        return QByteArray(R"({"fiscalYearStartMonth":4,"fiscalYear":20250401,"years":)") + years +
               R"(,"months":[],"monthBefore":null})";
    };
    books.answer(QStringLiteral("reports.monthlyComparison"), comparison("[20250401]"));
    ReportPage *single = openReport(FinancialReport::monthlyComparison);
    // The fiscal year in the period text shows that the reply is in; before that, a missing
    // dropdown would say nothing about a single year.
    ASSERT_TRUE(oz::test::waitUntil([single] { return single->periodText().contains("Fiscal year"); }, 5000)) << single->periodText().toStdString();
    EXPECT_EQ(single->header()->findChild<AcDropdownBase *>(QStringLiteral("reportFiscalYear")), nullptr);
    books.answer(QStringLiteral("reports.monthlyComparison"), comparison("[20240401,20250401]"));
    // Reports a change in the ledger's lines, which makes the open page ask again. The dropdown
    // has to appear on that same page without reopening it.
    ASSERT_TRUE(books.emitChanged({QStringLiteral("journal_lines")}));
    ASSERT_TRUE(oz::test::waitUntil([single] { return single->header()->findChild<AcDropdownBase *>(QStringLiteral("reportFiscalYear")); }, 5000));
    auto *years = single->header()->findChild<AcDropdownBase *>(QStringLiteral("reportFiscalYear"));
    // The years are fiscal ones, so 20250401 reads as 2025/26, and it is the reply's current year
    // that is shown as chosen.
    EXPECT_EQ(years->shownText(), "FY 2025/26");
}

} // namespace
} // namespace oz::accounting::reports_test

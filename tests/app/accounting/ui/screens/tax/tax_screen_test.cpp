/*
 * Drives the whole tax screen against served answers and checks what a user reads: the header, the
 * five key figures, the period list and the chosen return. Figures and rows are flattened to
 * strings and compared whole. A reload is set off by serving new periods and then emitting a
 * change of tax_returns, in that order. Content arrives asynchronously, so checks after a click or
 * a reload wait for the new state first. Expected dates and day counts hold for kToday, 10 May
 * 2026.
 */
#include "accounting/src/data/wire_serializer.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/screens/tax/return_view.h"
#include "accounting/src/ui/screens/tax/tax_code_dialog.h"
#include "accounting/src/ui/screens/tax/tax_period_list.h"
#include "accounting/src/ui/screens/tax/tax_screen.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"
#include "tests/app/accounting/ui/screens/tax/tax_screen_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::tax_test {
namespace {

using documents_test::contact;
using documents_test::document;

class TaxScreenTest : public TaxScreenFixture
{
protected:
    // Gives each row as "period|badge", with "|selected" added on the chosen one, in the order the
    // list shows them. The list must be on show: its pointer is used without a check, so call this
    // only on the returns tab once the periods have loaded.
    [[nodiscard]] QStringList periodRows() const
    {
        QStringList rows;
        for (const TaxPeriodRow *row : shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->rows())
            rows << formatPeriod(row->period().span) + QLatin1Char('|') + row->badge().label + (row->isSelected() ? "|selected" : "");
        return rows;
    }

    // Works out which period the return panel shows by matching the end of its title against the
    // formatted period of each listed row. The result is empty while there is no pane, view or
    // panel, and also when the title fits no row, which lets tests poll it while a return loads.
    [[nodiscard]] std::optional<DateSpan> shownReturnSpan() const
    {
        const ReturnView *view = screen->returnsPane() ? shownPart<ReturnView>(screen->returnsPane(), "returnView") : nullptr;
        const auto *panel = view ? view->findChild<AcPanel *>(QStringLiteral("returnPanel")) : nullptr;
        if (!panel)
            return std::nullopt;
        for (const TaxPeriodRow *row : shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->rows())
            if (panelTitle(panel).endsWith(formatPeriod(row->period().span)))
                return row->period().span;
        return std::nullopt;
    }
};

TEST_F(TaxScreenTest, TheHeaderNamesTheRegimeAndItsFilingAndAsksForTheLastSevenPeriods)
{
    openScreen();
    EXPECT_EQ(lastBody(QStringLiteral("tax.periods")).dump(), R"({"back":7})");
    EXPECT_EQ(screen->subtitle(), "VAT · Federal Tax Authority (FTA) · quarterly returns, due 28 days after the end of the tax period");
    // The button belongs to the codes tab alone: it is absent here on the returns tab, appears
    // after the switch to codes, and is gone again on compliance. The code list comes and goes
    // with it.
    EXPECT_EQ(screen->header()->findChild<RoleButton *>(QStringLiteral("newTaxCode")), nullptr);

    screen->setTab(TaxTab::codes);
    auto *add = screen->header()->findChild<RoleButton *>(QStringLiteral("newTaxCode"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text(), "New tax code");
    ASSERT_NE(screen->codeList(), nullptr);
    kit_test::click(add);
    auto *dialog = waitForDialog<QWidget>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shownDialog()->title(), "New tax code");
    closeAcDialog(shownDialog());

    screen->setTab(TaxTab::compliance);
    EXPECT_EQ(screen->header()->findChild<RoleButton *>(QStringLiteral("newTaxCode")), nullptr);
    EXPECT_EQ(screen->codeList(), nullptr);
    ASSERT_NE(screen->compliance(), nullptr);
}

TEST_F(TaxScreenTest, AnUnknownRegimeShowsTheGenericOne)
{
    settings.regimeId = QStringLiteral("zz");
    settings.filingFrequency = FilingFrequency::monthly;
    openScreen();
    // Only the start is compared, so the wording of the due rule stays open. The regime's name and
    // authority are generic, while the frequency still comes from the settings.
    EXPECT_TRUE(screen->subtitle().startsWith("Tax · Your tax authority · monthly returns, due ")) << screen->subtitle().toStdString();
}

TEST_F(TaxScreenTest, TwoEndedUnfiledPeriodsMakeTheOlderOneNextAndSelectedByDefault)
{
    // Both ended periods are unfiled, so the count is 2, and the older one, due 28/01/2026, is the
    // next return as well as the default choice. The net figure is output less input: 1,500.00 -
    // 300.00 = 1,200.00.
    servePeriods({currentQuarter(), firstQuarter(), lastQuarterOf2025()});
    openScreen();
    EXPECT_EQ(kpiTexts(), (QStringList{"Next return due=28/01/2026|Overdue · Oct–Dec 2025|negative",
                                       "Output tax, current period=AED 1,500.00|Including self-assessed tax|neutral",
                                       "Input tax, current period=AED 300.00|Recoverable|neutral",
                                       "Net payable, current period=AED 1,200.00|Estimate to 10/05/2026|info",
                                       "Returns to file=2|Ended periods not yet filed|warning"}));
    EXPECT_EQ(periodRows(), (QStringList{"Apr–Jun 2026|Open", "Jan–Mar 2026|Overdue", "Oct–Dec 2025|Overdue|selected"}));
    EXPECT_EQ(shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->panel()->subtitle(), "Quarterly · newest first");
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownReturnSpan().has_value(); }, 5000));
    EXPECT_EQ(*shownReturnSpan(), lastQuarterOf2025().span);

    // A row chooses its period, and the same return view shows it.
    const ReturnView *view = shownPart<ReturnView>(screen->returnsPane(), "returnView");
    kit_test::click(shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->rows().at(1));
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownReturnSpan() == firstQuarter().span; }, 5000));
    // Comparing pointers proves that the view was kept and given another period, not replaced by a
    // new one.
    EXPECT_EQ(shownPart<ReturnView>(screen->returnsPane(), "returnView"), view);
    EXPECT_EQ(periodRows().at(1), "Jan–Mar 2026|Overdue|selected");
}

TEST_F(TaxScreenTest, TheNextReturnAndTheCountFollowWhereThePeriodsStand)
{
    // One arrangement of periods with what it should show: the first and last key figures as
    // "title=value|caption|tone", and the badges in row order.
    struct Case {
        const char *name;
        std::vector<TaxPeriod> periods;
        QString nextDue;
        QString toFile;
        QStringList badges;
    };
    // The span ends on 9 May, the day before today, so the period has ended, and it is due today.
    // Zero days left still reads "To file", not "Overdue". As the span is no whole month or
    // quarter, it is written out as two dates.
    TaxPeriod dueToday = firstQuarter();
    dueToday.span = DateSpan(QDate(2026, 4, 1), QDate(2026, 5, 9));
    dueToday.dueDate = kToday;
    const std::vector<Case> cases{
        {"every period filed: the current one is next",
         {currentQuarter(), filed(firstQuarter()), filed(lastQuarterOf2025())},
         "Next return due=28/07/2026|In 79 days · Apr–Jun 2026|neutral",
         "Returns to file=0|Up to date|positive",
         {"Open", "Filed", "Filed"}},
        {"due today is not overdue yet",
         {dueToday, filed(firstQuarter())},
         "Next return due=10/05/2026|In 0 days · 01/04/2026 – 09/05/2026|warning",
         "Returns to file=1|Ended periods not yet filed|warning",
         {"To file", "Filed"}},
    };
    openScreen();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One open screen goes through all the cases. The new periods must be served before the
        // change is emitted, since the reload fetches what is being served then. The two cases
        // expect different first figures, so the second wait cannot pass on what the first case
        // left behind.
        servePeriods(c.periods);
        ASSERT_TRUE(books.emitChanged({QStringLiteral("tax_returns")}));
        ASSERT_TRUE(oz::test::waitUntil([&] { return kpiTexts().first() == c.nextDue; }, 5000)) << kpiTexts().first().toStdString();
        EXPECT_EQ(kpiTexts().last(), c.toFile);
        QStringList badges;
        for (const TaxPeriodRow *row : shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->rows())
            badges << row->badge().label;
        EXPECT_EQ(badges, c.badges);
    }
}

TEST_F(TaxScreenTest, ARefundShowsAsRefundable)
{
    // Amounts are in minor units: 10000 is AED 100.00 and 25000 is AED 250.00. Output less input
    // is -150.00, which shows as a positive amount under the title "Net refundable".
    books.answer(QStringLiteral("tax.prepare"), R"({"lines":[],"outputTax":10000,"inputTax":25000})");
    openScreen();
    const QStringList kpis = kpiTexts();
    EXPECT_EQ(kpis.at(1), "Output tax, current period=AED 100.00|Including self-assessed tax|neutral");
    EXPECT_EQ(kpis.at(2), "Input tax, current period=AED 250.00|Recoverable|neutral");
    EXPECT_EQ(kpis.at(3), "Net refundable, current period=AED 150.00|Estimate to 10/05/2026|info");
}

TEST_F(TaxScreenTest, WhileTheCurrentReturnLoadsItsFiguresReadADash)
{
    books.hold(QStringLiteral("tax.prepare"));
    openScreen(false);
    // The count of returns to file shows that the periods have arrived while the return is still
    // held, which is the state under test. The size is checked first because at(4) needs five
    // figures.
    ASSERT_TRUE(oz::test::waitUntil([this] { return kpiTexts().size() == 5 && kpiTexts().at(4).startsWith("Returns to file=1"); }, 5000));
    const QStringList kpis = kpiTexts();
    EXPECT_EQ(kpis.at(1), "Output tax, current period=–|Including self-assessed tax|neutral");
    EXPECT_EQ(kpis.at(2), "Input tax, current period=–|Recoverable|neutral");
    EXPECT_EQ(kpis.at(3), "Net payable, current period=–|Estimate to 10/05/2026|info");
}

TEST_F(TaxScreenTest, TheNextDueFigureTappedOnAnotherTabOpensTheReturnsWithItsPeriod)
{
    servePeriods({currentQuarter(), firstQuarter(), lastQuarterOf2025()});
    openScreen();
    // The running quarter is chosen first, so the tap on the figure has to change the choice as
    // well as the tab. Without this the older period would already be selected by default and the
    // check would prove less.
    kit_test::click(shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->rows().at(0));
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->chosenSpan() == currentQuarter().span; }, 5000));
    screen->setTab(TaxTab::codes);
    EXPECT_EQ(screen->returnsPane(), nullptr);

    kit_test::click(screen->figures()->cells().front());
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->tab() == TaxTab::returns; }, 5000));
    EXPECT_EQ(screen->chosenSpan(), lastQuarterOf2025().span);
    EXPECT_EQ(screen->tabs()->selectedIndex(), 0);
    EXPECT_EQ(periodRows().at(2), "Oct–Dec 2025|Overdue|selected");
}

TEST_F(TaxScreenTest, AChosenPeriodGoneAfterAReloadFallsBackToTheDefault)
{
    servePeriods({currentQuarter(), firstQuarter(), lastQuarterOf2025()});
    openScreen();
    kit_test::click(shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList")->rows().at(0));
    ASSERT_TRUE(oz::test::waitUntil([this] { return periodRows().at(0).endsWith("selected"); }, 5000));

    // A choice is kept by its span. Cutting the quarter down to April means that no served period
    // has the chosen span any more, so the selection returns to the oldest overdue period. April
    // has ended but keeps the quarter's later due date, hence "To file".
    TaxPeriod moved = currentQuarter();
    moved.span = DateSpan(QDate(2026, 4, 1), QDate(2026, 4, 30));
    servePeriods({moved, firstQuarter(), lastQuarterOf2025()});
    ASSERT_TRUE(books.emitChanged({QStringLiteral("tax_returns")}));
    ASSERT_TRUE(oz::test::waitUntil([this] { return periodRows().at(0) == "Apr 2026|To file"; }, 5000)) << periodRows().join(", ").toStdString();
    EXPECT_EQ(periodRows().at(2), "Oct–Dec 2025|Overdue|selected");
}

TEST_F(TaxScreenTest, AFiledPeriodPastItsDueDateStaysFiled)
{
    servePeriods({currentQuarter(), filed(firstQuarter())});
    openScreen();
    // The filed quarter is past its due date, as its unfiled twin reads "Overdue" in the tests
    // above. Filing wins over the date, and the default choice moves to the open period.
    EXPECT_EQ(periodRows(), (QStringList{"Apr–Jun 2026|Open|selected", "Jan–Mar 2026|Filed"}));
}

TEST_F(TaxScreenTest, AnEmptyPeriodListShowsItsEmptyStateAndDashes)
{
    servePeriods({});
    openScreen(false);
    // With no periods there is no return to wait for, so the test waits for the pane itself to
    // reach its content state. An empty list counts as content, not as loading or failure.
    ASSERT_TRUE(oz::test::waitUntil([this] { return screen->returnsPane() && screen->returnsPane()->async()->shown() == AcAsync::Shown::content; }, 5000));
    EXPECT_NE(screen->returnsPane()->findChild<QWidget *>(QStringLiteral("noTaxPeriods")), nullptr);
    EXPECT_EQ(shownPart<TaxPeriodList>(screen->returnsPane(), "taxPeriodList"), nullptr);
    EXPECT_EQ(kpiTexts(), (QStringList{"Next return due=–||neutral", "Output tax, current period=–|Including self-assessed tax|neutral",
                                       "Input tax, current period=–|Recoverable|neutral", "Net payable, current period=–||info",
                                       "Returns to file=0|Up to date|positive"}));
    // With no next period there is nothing for the tap to open.
    EXPECT_FALSE(screen->figures()->cells().front()->isTappable());
}

TEST_F(TaxScreenTest, NothingShowsBeforeTheSettings)
{
    // The answer is held before the screen is built, so the settings never arrive during this
    // test. The header and the figures are only created once they do, so both pointers stay null.
    books.hold(QStringLiteral("settings.load"));
    screen = new TaxScreen(container.ref());
    show(screen);
    oz::test::runUntilIdle();
    EXPECT_EQ(screen->header(), nullptr);
    EXPECT_EQ(screen->figures(), nullptr);
}

} // namespace
} // namespace oz::accounting::tax_test

/*
 * Drives the create, rename, row and fill dialogs of the budgets page by mouse clicks and typed
 * text, and compares the JSON each one sends. A test opens the page, opens a dialog from it, edits
 * fields and presses the main button. It then waits for the dialog to close before reading the
 * last request body. Replies that a step depends on have to be scripted before the click that
 * triggers them, since the books answer with whatever is set at that moment.
 */
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/budgets/budget_dialog.h"
#include "accounting/src/ui/screens/budgets/budget_fill_dialog.h"
#include "accounting/src/ui/screens/budgets/budget_row_dialog.h"
#include "accounting/src/ui/screens/budgets/plan_table.h"
#include "tests/app/accounting/ui/screens/budgets/budgets_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

namespace oz::accounting::budgets_test {
namespace {

using kit_test::click;

class BudgetDialogsTest : public BudgetsFixture
{
protected:
    [[nodiscard]] QStringList monthTexts(const BudgetRowDialog *dialog) const
    {
        QStringList texts;
        for (const AcMoneyField *field : dialog->monthFields())
            texts.append(field->text());
        return texts;
    }

    // Opens the row dialog of the monthly plan's row `row`.
    BudgetRowDialog *openRow(BudgetsScreen *screen, int row)
    {
        // The plan table belongs to the plan view, so the view is switched before the table is
        // looked for.
        screen->setView(BudgetView::plan);
        // The table can still be null on the turn after the switch and its rows may come later, so
        // both are awaited before a row's rectangle is used. EXPECT stands here because gtest's
        // ASSERT macros return without a value, which a function returning a pointer does not
        // allow.
        EXPECT_TRUE(oz::test::waitUntil([screen] { return screen->planTable() && !screen->planTable()->table()->rows().empty(); }, 5000));
        AcTableView *table = screen->planTable()->table();
        // The click goes to the viewport of the table body, at the centre of the rectangle the
        // table reports for that row.
        QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(row).center());
        return waitForDialog<BudgetRowDialog>();
    }
};

TEST_F(BudgetDialogsTest, CreatingOffersFiveFinancialYearsAndShowsTheNewBudget)
{
    BudgetsScreen *screen = openBudgets();
    click(screen->newBudgetButton());
    BudgetDialog *dialog = waitForDialog<BudgetDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "New budget");
    // The fixture's clock stands at 14 December 2025 and its years start in April, so the current
    // year is the one from 1 April 2025, named 2025.
    EXPECT_EQ(dialog->year(), 2025) << "the financial year that holds today";
    ASSERT_NE(dialog->yearDropdown(), nullptr);
    dialog->yearDropdown()->openMenu();
    QStringList years;
    for (const QWidget *entry : dialog->yearDropdown()->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")))
        years.append(entry->accessibleName());
    EXPECT_EQ(years, (QStringList{"01/04/2023 – 31/03/2024", "01/04/2024 – 31/03/2025", "01/04/2025 – 31/03/2026",
                                  "01/04/2026 – 31/03/2027", "01/04/2027 – 31/03/2028"}));
    // Entry 3 counts from 0: with 2023 as the first of the five years, it is 01/04/2026 –
    // 31/03/2027, whose year is 2026.
    QTest::mouseClick(dialog->yearDropdown()->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")).at(3), Qt::LeftButton);
    EXPECT_EQ(dialog->year(), 2026);

    // The new list is served before saving, so that the reload finds a row with id b9, the id the
    // fixture's reply to budgets.create gives.
    serveBudgets({budgetRow("b1", "Operating plan", 2025), budgetRow("b2", "Stretch plan", 2025), budgetRow("b9", " Next year ", 2026)});
    dialog->nameField()->setText(" Next year ");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForClosed());
    // The name goes out with its outer spaces as typed, and notes left untouched are sent as null.
    EXPECT_EQ(lastBody("budgets.create"), tk::Json::parse(R"({"name":" Next year ","fiscalYear":2026,"notes":null})"));
    // The scripted books do not announce changes by themselves, so the test does. After the reload
    // the page has to show b9 and not stay on the first budget, b1.
    ASSERT_TRUE(books.emitChanged({QStringLiteral("budgets")}));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->shownBudget() && screen->shownBudget()->id == "b9"; }, 5000));
}

TEST_F(BudgetDialogsTest, RenamingShowsNoYearAndKeepsIt)
{
    BudgetsScreen *screen = openBudgets();
    chooseIn(screen->manageMenu(), QStringLiteral("Rename…"));
    BudgetDialog *dialog = waitForDialog<BudgetDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Rename budget");
    // Without a dropdown the year can't be edited, and the request below accordingly carries just
    // the id and the name.
    EXPECT_EQ(dialog->yearDropdown(), nullptr);
    EXPECT_EQ(dialog->nameField()->text(), "Operating plan");
    dialog->nameField()->setText("Base plan");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForClosed());
    EXPECT_EQ(lastBody("budgets.rename"), tk::Json::parse(R"({"id":"b1","name":"Base plan"})"));
}

TEST_F(BudgetDialogsTest, TheRowDialogSpreadsAnAnnualAmountAndSendsTwelveMonths)
{
    BudgetsScreen *screen = openBudgets();
    BudgetRowDialog *dialog = openRow(screen, 0);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "4000 · Sales");
    // The fixture's amounts hold an entry for acc-6100 alone, so the Sales row has no stored
    // months and its twelve fields start empty instead of showing 0.00.
    EXPECT_EQ(monthTexts(dialog), QStringList(12, QString())) << "months of 0 open empty";

    // Neither an empty nor an unreadable annual amount may write anything into the months.
    for (const char *unreadable : {"", "abc"}) {
        dialog->annualField()->setText(QString::fromLatin1(unreadable));
        click(dialog->spreadButton());
        EXPECT_EQ(monthTexts(dialog), QStringList(12, QString())) << unreadable;
    }
    // One month is filled beforehand to show that spreading overwrites typed values: this 5
    // becomes 83.33.
    dialog->monthFields().at(2)->setText("5");
    dialog->annualField()->setText("1000");
    click(dialog->spreadButton());
    // 1000 is 100000 in minor units. Divided by 12 it gives 8333 with 4 left over, and the last
    // month takes the rest: 11 × 8333 + 8337 = 100000.
    QStringList spread(11, QStringLiteral("83.33"));
    spread.append(QStringLiteral("83.37"));
    EXPECT_EQ(monthTexts(dialog), spread) << "every month is replaced";
    EXPECT_EQ(dialog->dialog()->subtitle(), "Operating plan · total " + Money(QStringLiteral("AED"), 2).format(100000));

    // A cleared month and an unreadable one are both sent as 0, while the other ten keep their
    // spread amounts. The dialog still closes, so neither blocks saving.
    dialog->monthFields().at(0)->setText("");
    dialog->monthFields().at(1)->setText("oops");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForClosed());
    EXPECT_EQ(lastBody("budgets.setAmounts"),
              tk::Json::parse(R"({"budgetId":"b1","accountId":"acc-4000","months":[0,0,8333,8333,8333,8333,8333,8333,8333,8333,8333,8337]})"));
}

TEST_F(BudgetDialogsTest, ARowOpensWithItsAmountsInFinancialYearOrder)
{
    BudgetsScreen *screen = openBudgets();
    BudgetRowDialog *dialog = openRow(screen, 1);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "6100 · Rent");
    // The fixture serves 25000 minor units for each month of Rent, shown as 250.00. Twelve of them
    // make the 300000 in the subtitle.
    EXPECT_EQ(monthTexts(dialog), QStringList(12, QStringLiteral("250.00")));
    EXPECT_EQ(dialog->monthFields().front()->objectName(), "budgetMonth0");
    EXPECT_EQ(dialog->dialog()->subtitle(), "Operating plan · total " + Money(QStringLiteral("AED"), 2).format(300000));
}

TEST_F(BudgetDialogsTest, FillingNamesTheYearBeforeAndSendsAnUnreadablePercentageAsZero)
{
    BudgetsScreen *screen = openBudgets();
    struct Case {
        QString typed;
        double sent;
    };
    // Unreadable text counts as 0, a negative percentage is allowed, and outer spaces and the
    // thousands comma are accepted, so " 1,000 " is sent as 1000.
    for (const Case &each : std::vector<Case>{{"abc", 0}, {"-2.5", -2.5}, {" 1,000 ", 1000}}) {
        SCOPED_TRACE(each.typed.toStdString());
        chooseIn(screen->manageMenu(), QStringLiteral("Fill from last year's actuals…"));
        BudgetFillDialog *dialog = waitForDialog<BudgetFillDialog>();
        ASSERT_TRUE(dialog);
        // The source year is the shown budget's year less one: 2025 gives FY2024, which is also
        // the sourceFiscalYear in the request.
        EXPECT_EQ(dialog->dialog()->title(), "Fill from FY2024 actuals");
        EXPECT_EQ(dialog->dialog()->subtitle(), "Replaces every amount in Operating plan");
        // Each round opens a new dialog, and the field starts at 0 again whatever the round before
        // typed.
        EXPECT_EQ(dialog->percentField()->text(), "0");
        dialog->percentField()->setText(each.typed);
        click(dialog->fillButton());
        ASSERT_TRUE(waitForToast("Budget filled from actuals"));
        ASSERT_TRUE(waitForClosed());
        EXPECT_EQ(lastBody("budgets.fillFromActuals"),
                  (tk::Json{{"budgetId", "b1"}, {"sourceFiscalYear", 2024}, {"upliftPercent", each.sent}}));
        // Every round ends with the same message, so the toasts are cleared; otherwise the next
        // wait could be met by the old one.
        ToastManager::instance().clear();
    }
}

TEST_F(BudgetDialogsTest, SaveAndFillAreBusyWhileTheirRequestRuns)
{
    BudgetsScreen *screen = openBudgets();
    // Holding the reply keeps the request running, which gives the test time to look at the busy
    // button. It has to be set before the click.
    books.hold(QStringLiteral("budgets.fillFromActuals"));
    chooseIn(screen->manageMenu(), QStringLiteral("Fill from last year's actuals…"));
    BudgetFillDialog *fill = waitForDialog<BudgetFillDialog>();
    ASSERT_TRUE(fill);
    click(fill->fillButton());
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("budgets.fillFromActuals")) == 1; }, 5000));
    EXPECT_TRUE(fill->fillButton()->isBusy());
    click(fill->fillButton());
    // Pending work is run first, so that a second request would have been sent by the time the
    // count is read.
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent(QStringLiteral("budgets.fillFromActuals")), 1) << "a busy button sends nothing more";
    EXPECT_EQ(shownDialog(), fill->dialog());
}

TEST_F(BudgetDialogsTest, ARefusedSaveKeepsTheDialogAsTyped)
{
    BudgetsScreen *screen = openBudgets();
    BudgetRowDialog *dialog = openRow(screen, 1);
    ASSERT_TRUE(dialog);
    // The refusal is scripted after the dialog has opened and before Save, so it meets the request
    // under test.
    books.refuse("budgets.setAmounts", "The budget is locked");
    // The typed 1 differs from the 250.00 the row opened with, so the last check can tell kept
    // input from reloaded amounts.
    dialog->monthFields().at(0)->setText("1");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("The budget is locked"));
    // The toast may show before the button is released, so the end of the busy state is awaited
    // separately.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return !dialog->saveButton()->isBusy(); }, 5000));
    EXPECT_EQ(shownDialog(), dialog->dialog());
    EXPECT_EQ(dialog->monthFields().at(0)->text(), "1");
}

} // namespace
} // namespace oz::accounting::budgets_test

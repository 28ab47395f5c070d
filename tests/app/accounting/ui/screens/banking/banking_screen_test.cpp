/*
 * Drives the banking page against scripted server replies and checks its figures, register and
 * dialogs. A test opens the page through open(), which returns once the three ledger rows are in
 * the table, then acts on the page and waits for the effect, because replies arrive through the
 * event loop. Replies that differ from the fixture's are set before the page asks for them. For
 * requests that change the books, the tests hold the reply back, so that the busy state and the
 * sent body can be checked while the request is still under way.
 */
#include "accounting/src/ui/screens/banking/banking_screen.h"

#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/screens/banking/bank_register.h"
#include "accounting/src/ui/screens/banking/new_bank_account_dialog.h"
#include "accounting/src/ui/screens/banking/transfer_dialog.h"
#include "tests/app/accounting/ui/kit/painted_texts.h"
#include "tests/app/accounting/ui/screens/banking/banking_fixture.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

namespace oz::accounting::test {
namespace {

class BankingScreenTest : public BankingPageTest
{
protected:
    // Uses EXPECT and not ASSERT, since a function that returns a value cannot hold an ASSERT. On
    // a timeout the test goes on with the page as it is.
    BankingScreen *open()
    {
        auto *screen = new BankingScreen(container.ref());
        (void)pushAcPage(root, screen);
        EXPECT_TRUE(waitForRegister(screen));
        return screen;
    }

    static bool waitForRegister(BankingScreen *screen)
    {
        // The register is null at first, so it is tested before its table is read.
        return oz::test::waitUntil([screen] { return screen->shownRegister() && screen->shownRegister()->table()->rows().size() == 3; }, 5000);
    }

    // By index: 0 is the cash held, 1 the month's flow and 2 the forecast.
    [[nodiscard]] static const AcKpi &figure(BankingScreen *screen, int index) { return screen->figures()->cells().at(index)->kpi(); }
    [[nodiscard]] Money money() { return container.read(moneyProvider); }

    template <typename Dialog>
    Dialog *shownDialog()
    {
        Dialog *dialog = nullptr;
        // The dialog appears in the overlay some time after the click, so the search repeats until
        // it is found. After a timeout the result is null, which callers check.
        EXPECT_TRUE(oz::test::waitUntil([&] { return (dialog = navigator.overlay()->findChild<Dialog *>()) != nullptr; }, 5000));
        return dialog;
    }
};

TEST_F(BankingScreenTest, TheFiguresSumTheCashAccountsTheMonthsFlowAndTheFourthWeek)
{
    BankingScreen *screen = open();
    // The balances and the month's statement come in replies of their own, in either order; until
    // the balances come the cash figure reads nothing held.
    ASSERT_TRUE(oz::test::waitUntil([&] { return figure(screen, 0).value == money().format(37500) && figure(screen, 1).value != "–"; }, 5000))
        << figure(screen, 0).value.toStdString();
    EXPECT_EQ(figure(screen, 0).note, "2 accounts");
    // 30000 of receipts less 50000 for the printer.
    EXPECT_EQ(figure(screen, 1).value, money().format(-20000));
    EXPECT_EQ(figure(screen, 1).tone, AcTone::negative);
    // The closing of the fourth week: -100000 + 3 * 500.
    EXPECT_EQ(figure(screen, 2).value, money().format(-98500));
    EXPECT_EQ(figure(screen, 2).tone, AcTone::negative);

    // With three weeks there is no fourth to show, and with the bank archived one cash account is
    // left. Both replies must be in place before the change event, which makes the page ask again.
    books.answer(QStringLiteral("reports.cashForecast"), forecastWeeks(3));
    books.answer(QStringLiteral("chart.accounts"), bankingChart(true, false));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("accounts"), QStringLiteral("journal_lines")}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return figure(screen, 2).value == "–" && figure(screen, 0).note == "1 account"; }, 5000));
    EXPECT_EQ(figure(screen, 2).tone, AcTone::neutral);
}

TEST_F(BankingScreenTest, TheSelectionFallsBackToTheDefaultBankWhenTheChosenAccountIsArchived)
{
    BankingScreen *screen = open();
    EXPECT_EQ(screen->selectedAccount()->id, "a-bank") << "nothing chosen: the default bank account";
    screen->selectAccount(QStringLiteral("a-cash"));
    EXPECT_EQ(screen->selectedAccount()->id, "a-cash");
    // The account and the span have both changed by now, which rebuilds the page; the count below
    // shows that the cash flow was not asked for again.
    screen->setSpan(DateSpan(QDate(2025, 1, 1), QDate(2025, 1, 31)));
    ASSERT_TRUE(waitForRegister(screen));
    EXPECT_EQ(books.sent(QStringLiteral("reports.cashFlow")), 1) << "rebuilds of the same day share the 30-day statement";

    // Archives the petty cash that was just chosen, so the selection has to move although the user
    // did nothing.
    books.answer(QStringLiteral("chart.accounts"), bankingChart(false, true));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("accounts")}));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->selectedAccount()->id == "a-bank"; }, 5000));
}

TEST_F(BankingScreenTest, TheRegisterShowsTheNewestFirstWithThePeriodsTotalsInTheFooter)
{
    BankingScreen *screen = open();
    BankRegister *shown = screen->shownRegister();
    std::vector<QString> lines;
    for (const LedgerRow &row : shown->table()->rows())
        lines.push_back(row.lineId);
    // The server sends l1, l2, l3 in date order; the table turns them round.
    EXPECT_EQ(lines, (std::vector<QString>{"l3", "l2", "l1"}));
    EXPECT_EQ(shown->table()->countLine(), "3 transactions");
    const std::vector<std::optional<AcCell>> &footer = shown->footer().cells;
    // The footer has one cell per column, and some are empty, hence the optionals. Pin the size
    // before reading by index.
    ASSERT_EQ(footer.size(), 8u);
    EXPECT_EQ(footer[0]->content, "Period");
    EXPECT_EQ(footer[2]->content, "Opening " + money().plain(10000));
    // 5000 of l1 plus 3000 of the voided l2.
    EXPECT_EQ(footer[4]->content, AcCell::amount(money(), 8000).content) << "the voided line counts in the totals";
    EXPECT_EQ(footer[6]->content, shown->table()->shownCells(0)[6].content) << "the top row's balance is the closing";
    // Row 2 is l1, the one reconciled line of the fixture; row 0 is l3, which is not reconciled.
    EXPECT_EQ(shown->table()->shownCells(2)[7].tip, "Reconciled to a bank statement");
    EXPECT_TRUE(shown->table()->shownCells(0)[7].tip.isEmpty());
    EXPECT_EQ(shown->table()->shownCells(0)[4].kind, AcCellKind::text) << "no debit: an empty In cell";

    // An empty period. The wait is on the count line, because the register may still show the
    // earlier rows when setSpan returns.
    books.answer(QStringLiteral("reports.accountLedger"), ledgerResult(kLedgerCash, "[]"));
    screen->setSpan(DateSpan(QDate(2024, 1, 1), QDate(2024, 1, 31)));
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->shownRegister()->table()->countLine() == "0 transactions"; }, 5000));
}

TEST_F(BankingScreenTest, TheFootersOpeningBalanceShowsWholeBesideTheShellsNavigation)
{
    // 1280 less the accounting shell's navigation: the register's description column is at its narrowest.
    navigator.resize(1280 - 230, 720);
    // A long negative opening, so that a cell too narrow for it would show a shortened text. It is
    // set before open(), which sends the first ledger request.
    books.answer(QStringLiteral("reports.accountLedger"), R"({"account":{"id":"a-bank","code":"1020","name":"Main bank","type":"asset",)"
                                                          R"("subtype":"bank","isActive":true,"createdAt":20240101},)"
                                                          R"("span":{"start":20250101,"end":20251231},"opening":-12345678,"rows":)" +
                                                              kBankingRows + "}");
    BankingScreen *screen = open();
    // Let layout and painting finish, as the texts are read from the footer as it is shown.
    oz::test::runUntilIdle();
    const AcTable<LedgerRow> &table = *screen->shownRegister()->table();
    const QStringList footer = shownTextsOn(table.findChild<QWidget *>(QStringLiteral("acTableFooter")));
    ASSERT_GE(footer.size(), 3);
    EXPECT_EQ(footer[0], "Period");
    EXPECT_EQ(footer[1], "Opening " + money().plain(-12345678));
    EXPECT_EQ(footer.last(), AcCell::amount(money(), 16000).content) << "the closing balance in the last column";
}

TEST_F(BankingScreenTest, ANewAccountGoesWithItsSuggestedCodeAndAZeroOpeningBalance)
{
    BankingScreen *screen = open();
    // Without a reply the request stays under way, which keeps the button busy for the second
    // click below.
    books.hold(QStringLiteral("banking.createAccount"));
    screen->addAccountButton()->click();
    auto *dialog = shownDialog<NewBankAccountDialog>();
    ASSERT_NE(dialog, nullptr);
    // The chart holds 1000 and 1020 as bank codes, so ten past the highest is 1030.
    EXPECT_EQ(dialog->codeField()->text(), "1030");
    static_cast<QLineEdit *>(dialog->nameField()->editor())->setText(QStringLiteral(" Harbour Bank "));
    dialog->addButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("banking.createAccount")) == 1; }, 5000));
    EXPECT_TRUE(dialog->addButton()->isBusy());
    dialog->addButton()->click();
    const QByteArray body = lastBody(QStringLiteral("banking.createAccount"));
    // The name is sent as typed, with its spaces, and the description that was left empty goes as
    // null.
    EXPECT_TRUE(body.contains(R"("name":" Harbour Bank ")")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("description":null)")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("openingBalanceMinor":0)")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("subtype":"bank")")) << body.toStdString();
    EXPECT_EQ(books.sent(QStringLiteral("banking.createAccount")), 1) << "a busy button sends nothing more";
}

TEST_F(BankingScreenTest, ATransferNeedsBothAccountsAndAnAmount)
{
    BankingScreen *screen = open();
    screen->transferButton()->click();
    auto *dialog = shownDialog<TransferDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fromAccountId(), "a-bank") << "the selected account starts as From";
    // No To account and no amount yet: the dialog answers with a message.
    dialog->submit();
    EXPECT_EQ(toastText(), "Choose both accounts and an amount.");
    dialog->setToAccountId(QStringLiteral("a-cash"));
    // The accounts are complete now but the amount is still empty, so again nothing may be sent.
    dialog->submit();
    EXPECT_EQ(books.sent(QStringLiteral("banking.transfer")), 0);

    books.answer(QStringLiteral("banking.transfer"),
                 R"({"id":"e9","number":"JE-0009","date":20250110,"memo":"","source":"transfer","status":"posted","createdAt":20250110})");
    books.hold(QStringLiteral("banking.transfer"));
    static_cast<QLineEdit *>(dialog->amountField()->editor())->setText(QStringLiteral("25"));
    dialog->submit();
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("banking.transfer")) == 1; }, 5000));
    EXPECT_TRUE(dialog->transferButton()->isBusy());
    const QByteArray body = lastBody(QStringLiteral("banking.transfer"));
    EXPECT_TRUE(body.contains(R"("fromAccountId":"a-bank")")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("toAccountId":"a-cash")")) << body.toStdString();
    // 25 in the field is 2500 in minor units.
    EXPECT_TRUE(body.contains(R"("amountMinor":2500)")) << body.toStdString();
    EXPECT_TRUE(body.contains(R"("memo":"")")) << body.toStdString();
}

} // namespace
} // namespace oz::accounting::test

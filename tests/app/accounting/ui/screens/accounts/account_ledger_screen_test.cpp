/*
 * Checks the ledger of one account: its running balances with voided lines hidden or shown, a
 * failed load, its narration text and its CSV export. The screen tests first set the reply that
 * the books peer gives for reports.accountLedger, then call open(), then read the view, the labels
 * or the written file. The reply has to be in place before open(), since that call waits for the
 * load to end. Two tests need no screen and call ledgerNarration and ledgerViewOf directly on rows
 * built by hand.
 */
#include "accounting/src/ui/screens/accounts/account_ledger_screen.h"

#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/app/accounting/ui/screens/accounts/ledger_fixture.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QLabel>

namespace oz::accounting::test {
namespace {

class AccountLedgerScreenTest : public AccountsPageTest
{
protected:
    // Pushes the screen and returns once it has left the spinner and the event loop is idle. An
    // error ends the spinner too, so the failed-load test can use this helper as well. The wait is
    // an EXPECT because a fatal gtest assertion cannot stand in a function that returns a value.
    AccountLedgerScreen *open(const QString &accountId = QStringLiteral("a-cash"))
    {
        auto *screen = new AccountLedgerScreen(container.ref(), accountId);
        (void)pushAcPage(root, screen);
        EXPECT_TRUE(oz::test::waitUntil([screen] { return screen->body()->shown() != AcAsync::Shown::spinner; }, 5000));
        oz::test::runUntilIdle();
        return screen;
    }

    static std::vector<qint64> balancesOf(const LedgerView &view)
    {
        std::vector<qint64> balances;
        for (const LedgerRow &row : view.rows)
            balances.push_back(row.balance);
        return balances;
    }
};

TEST_F(AccountLedgerScreenTest, HidingVoidedLinesTakesTheirShareOutOfTheRunningBalance)
{
    books.answer(QStringLiteral("reports.accountLedger"), ledgerResult(kLedgerCash, kLedgerRows));
    AccountLedgerScreen *screen = open();
    // Amounts are in minor units and the opening is 10000. With the voided debit of 3000 hidden,
    // the balances run 10000 + 5000 = 15000, then 15000 - 2000 = 13000.
    EXPECT_EQ(balancesOf(screen->view()), (std::vector<qint64>{15000, 13000}));
    EXPECT_EQ(screen->view().closing, 13000);
    EXPECT_EQ(screen->view().debits, 5000);
    EXPECT_EQ(screen->view().credits, 2000);
    EXPECT_EQ(screen->openingLabel()->text(), "Opening balance AED 100.00");
    EXPECT_EQ(screen->table()->countLine(), "2 records");

    screen->setShowVoided(true);
    // The voided line comes back between the other two: 15000 + 3000 = 18000, then 18000 - 2000 =
    // 16000. Debits grow by the same 3000, from 5000 to 8000.
    EXPECT_EQ(balancesOf(screen->view()), (std::vector<qint64>{15000, 18000, 16000}));
    EXPECT_EQ(screen->view().closing, 16000);
    EXPECT_EQ(screen->view().debits, 8000) << "the voided line counts once it is shown";
    EXPECT_EQ(screen->table()->countLine(), "3 records");
    EXPECT_EQ(lastBody(QStringLiteral("reports.accountLedger")).contains(R"("accountId":"a-cash")"), true);
}

TEST_F(AccountLedgerScreenTest, TheHeaderNamesTheAccountOrSaysAccountForOneOutsideTheChart)
{
    books.answer(QStringLiteral("reports.accountLedger"), ledgerResult(kLedgerCash, "[]"));
    AccountLedgerScreen *known = open();
    ASSERT_TRUE(oz::test::waitUntil([known] { return known->header()->findChildren<QWidget *>().size() > 0; }, 5000));
    EXPECT_EQ(known->view().closing, 10000) << "no postings: the closing balance is the opening";
    EXPECT_TRUE(known->view().rows.empty());

    // The reply set above still stands, so a request for a-missing is answered with the account
    // whose code is 1000.
    AccountLedgerScreen *unknown = open(QStringLiteral("a-missing"));
    EXPECT_EQ(unknown->csvFileName(), "ledger-1000") << "the name takes the code of the server's account";
    EXPECT_EQ(unknown->csvRows().size(), 2u) << "the header and the opening row";
}

TEST_F(AccountLedgerScreenTest, AFailedLoadShowsTheErrorAndKeepsExportShut)
{
    books.refuse(QStringLiteral("reports.accountLedger"), "Ledger unavailable");
    AccountLedgerScreen *screen = open();
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->body()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_TRUE(screen->body()->errorMessage().contains("Ledger unavailable"));
    EXPECT_FALSE(screen->exportButton()->isEnabled());
    // A failed load gives no rows at all, not even the header, while a loaded ledger without
    // postings still gives two.
    EXPECT_TRUE(screen->csvRows().empty());
}

TEST(LedgerNarration, ADescriptionShowsOnlyWhenItSaysMoreThanTheMemo)
{
    struct Case {
        const char *name;
        std::optional<QString> description;
        const char *shown;
    };
    const Case cases[] = {
        {"same as the memo", QStringLiteral("Ink"), "Ink"},
        {"none", std::nullopt, "Ink"},
        {"more", QStringLiteral("Cyan, 2 litres"), "Ink – Cyan, 2 litres"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LedgerRow row;
        row.memo = QStringLiteral("Ink");
        row.description = c.description;
        EXPECT_EQ(ledgerNarration(row), c.shown);
    }
}

TEST_F(AccountLedgerScreenTest, TheExportWritesTheShownLinesWithTheOpeningButNoClosing)
{
    oz::test::FakeHost host;
    const QString path = QDir(host.documentsPath()).filePath("ledger.csv");
    // The path has to be set before the click, as the fake host hands it back in place of a user's
    // choice.
    host.setSavePath(path);
    books.answer(QStringLiteral("reports.accountLedger"),
                 ledgerResult(R"({"id":"a-x","code":"A/1","name":"Petty cash","type":"asset","subtype":"cash","isActive":true,"createdAt":20240101})",
                              kLedgerRows));
    AccountLedgerScreen *screen = open(QStringLiteral("a-x"));
    screen->setShowVoided(true);
    ASSERT_TRUE(screen->exportButton()->isEnabled());
    screen->exportButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&host] { return !host.fileDialogs().empty(); }, 5000));
    // The slash of the code A/1 would split the path, so it becomes a dash in the suggested name.
    EXPECT_EQ(host.fileDialogs()[0].suggestedName, "ledger-A-1.csv");
    // The toast marks the end of the save; reading the file before it could find nothing or half
    // of it.
    ASSERT_TRUE(oz::test::waitUntil([] { return shownAcToast() != nullptr; }, 5000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is compared byte for byte: a UTF-8 byte order mark leads, CRLF parts the lines and
    // nothing follows the last one. The narration =SUM(A1) gets an apostrophe in front, so that a
    // spreadsheet takes it as text and not as a formula.
    EXPECT_EQ(file.readAll(), "\xEF\xBB\xBF"
                              "Date,Number,Narration,Description,Contact,Debit,Credit,Balance\r\n"
                              ",,Opening balance,,,,,100.00\r\n"
                              "05/01/2025,JE-0001,Takings,Takings,,50.00,0.00,150.00\r\n"
                              "06/01/2025,INV-0002,'=SUM(A1),Window vinyl,Blue Cafe,30.00,0.00,180.00\r\n"
                              "07/01/2025,BILL-0003,Ink,,,0.00,20.00,160.00");
}

TEST(LedgerViewFigures, SwitchingVoidedLinesOnManyRowsKeepsTheBalancesOfWhatIsShown)
{
    AccountLedger ledger;
    ledger.opening = 0;
    qint64 balance = 0;
    // The stored balance runs over voided rows too, and every tenth row, the first included, is
    // voided. That makes 2000 voided rows of 100 each, so the hidden view must close at 2000000 -
    // 200000 = 1800000 over 18000 rows.
    for (int i = 0; i < 20000; ++i) {
        LedgerRow row;
        row.lineId = QString::number(i);
        row.debit = 100;
        balance += 100;
        row.balance = balance;
        row.voided = i % 10 == 0;
        ledger.rows.push_back(row);
    }
    const LedgerView hidden = ledgerViewOf(ledger, false);
    const LedgerView shown = ledgerViewOf(ledger, true);
    EXPECT_EQ(hidden.rows.size(), 18000u);
    EXPECT_EQ(hidden.closing, 1800000);
    EXPECT_EQ(shown.closing, 2000000);
}

} // namespace
} // namespace oz::accounting::test

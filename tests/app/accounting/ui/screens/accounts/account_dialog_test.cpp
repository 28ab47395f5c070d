/*
 * Drives the account dialog as a user would and checks what it sends to the books. Each test first
 * sets the answer or refusal for a command, then opens the dialog, fills in fields and presses a
 * button. What counts afterwards is the JSON body of the last request, the toast, and whether the
 * dialog has closed. Opening, replies and closing take effect through the event loop, so the tests
 * wait for them, up to five seconds each, instead of checking at once.
 */
#include "accounting/src/ui/screens/accounts/account_dialog.h"

#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::test {
namespace {

// The type is derived from the subtype, so the two cannot disagree. The account starts active,
// with no description and no default tax code. A system account always gets the receivables
// control role here, whatever its subtype.
Account dialogAccount(const char *id, const char *code, const char *name, AccountSubtype subtype, bool system = false)
{
    Account account;
    account.id = QString::fromLatin1(id);
    account.code = QString::fromLatin1(code);
    account.name = QString::fromLatin1(name);
    account.subtype = subtype;
    account.type = type(subtype);
    account.isActive = true;
    if (system)
        account.systemRole = SystemAccountRole::arControl;
    return account;
}

class AccountDialogTest : public AccountsPageTest
{
protected:
    AccountDialog *open(const std::optional<Account> &account)
    {
        // The tax codes the dialog offers are in before it opens, as on the chart's page.
        Lookups lookups(container.ref(), root, [] {});
        // The fixture's books hold two tax codes. Opening before they arrive would let the tax
        // field show its text without knowing them.
        EXPECT_TRUE(oz::test::waitUntil([&lookups] { return lookups.taxCodes().size() == 2; }, 5000));
        showAccountDialog(root, account);
        AccountDialog *dialog = nullptr;
        // The search stores what it finds in `dialog` and tests it in the same step, so the wait
        // ends with the pointer already set.
        EXPECT_TRUE(oz::test::waitUntil([&] { return (dialog = navigator.overlay()->findChild<AccountDialog *>()) != nullptr; }, 5000));
        return dialog;
    }

    // Once this returns true the dialog has left the overlay, and the pointer that open gave must
    // no longer be used.
    bool waitClosed()
    {
        return oz::test::waitUntil([this] { return navigator.overlay()->findChild<AccountDialog *>() == nullptr; }, 5000);
    }
};

TEST_F(AccountDialogTest, ANewAccountStartsAsAnOperatingExpenseWithoutTax)
{
    // Replies are raw JSON, so the new account's id needs its own quotes inside the literal.
    books.answer(QStringLiteral("chart.saveAccount"), R"("a-new")");
    AccountDialog *dialog = open(std::nullopt);
    EXPECT_EQ(dialog->dialog()->title(), "New account");
    EXPECT_EQ(dialog->typeField()->shownText(), "Expenses – Operating expense");
    EXPECT_EQ(dialog->taxField()->shownText(), "None");
    // A new account has no active switch and no delete button, so both accessors give null.
    EXPECT_EQ(dialog->activeRow(), nullptr);
    EXPECT_EQ(dialog->deleteButton(), nullptr);

    dialog->codeField()->setText(QStringLiteral(" 6200 "));
    dialog->nameField()->setText(QStringLiteral("Travel"));
    dialog->descriptionField()->setText(QStringLiteral("   "));
    dialog->saveButton()->click();
    // The button turns busy during the click itself, before any reply can be handled. That is what
    // makes the second press harmless, and the count of 1 below proves it.
    EXPECT_TRUE(dialog->saveButton()->isBusy()) << "a second press sends nothing";
    dialog->saveButton()->click();
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(books.sent(QStringLiteral("chart.saveAccount")), 1);
    // The code goes out as typed, blanks included, while a description of nothing but blanks
    // becomes null. With no switch to set it, isActive is sent as true.
    EXPECT_EQ(lastBody(QStringLiteral("chart.saveAccount")),
              R"({"id":null,"code":" 6200 ","name":"Travel","subtype":"operatingExpense","description":null,"defaultTaxCodeId":null,"isActive":true})");
    EXPECT_EQ(toastText(), "Account saved");
}

TEST_F(AccountDialogTest, ASystemAccountKeepsItsTypeAndItsActiveFlag)
{
    books.answer(QStringLiteral("chart.saveAccount"), R"("a-ar")");
    Account receivable = dialogAccount("a-ar", "AR-100", "Trade debtors", AccountSubtype::receivable, true);
    // Inactive on purpose: the dialog shows no switch for a system account, so the flag has to be
    // carried over from the account. A dialog that sent a default of true would reactivate it.
    receivable.isActive = false;
    AccountDialog *dialog = open(receivable);
    EXPECT_EQ(dialog->dialog()->title(), "Edit AR-100 Trade debtors");
    EXPECT_EQ(dialog->dialog()->subtitle(), "System account: its type is fixed, but you can rename and renumber it.");
    // The type field is shown but locked, and the body below still carries the subtype unchanged.
    EXPECT_FALSE(dialog->typeField()->isEnabled());
    EXPECT_EQ(dialog->activeRow(), nullptr);
    EXPECT_EQ(dialog->deleteButton(), nullptr);

    dialog->codeField()->setText(QStringLiteral("1100"));
    dialog->saveButton()->click();
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(lastBody(QStringLiteral("chart.saveAccount")),
              R"({"id":"a-ar","code":"1100","name":"Trade debtors","subtype":"receivable","description":null,"defaultTaxCodeId":null,"isActive":false})");
}

TEST_F(AccountDialogTest, AnArchivedDefaultTaxCodeShowsNoneYetIsSentBack)
{
    books.answer(QStringLiteral("chart.saveAccount"), R"("a-rent")");
    Account rent = dialogAccount("a-rent", "6100", "Rent", AccountSubtype::operatingExpense);
    // This id is not among the tax codes that the lookups offer, so the field has no entry to show
    // for it.
    rent.defaultTaxCodeId = QStringLiteral("t-old");
    rent.description = QStringLiteral("Shop");
    AccountDialog *dialog = open(rent);
    // The text is empty rather than "None", which is what an account without a default tax code
    // shows. Saving must keep the two apart, so "t-old" goes back untouched instead of null.
    EXPECT_EQ(dialog->taxField()->shownText(), "");
    ASSERT_NE(dialog->activeRow(), nullptr);
    ASSERT_NE(dialog->deleteButton(), nullptr);
    // The outer blanks are trimmed before sending, which gives "Shop rent".
    dialog->descriptionField()->setText(QStringLiteral(" Shop rent "));
    dialog->saveButton()->click();
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(lastBody(QStringLiteral("chart.saveAccount")),
              R"({"id":"a-rent","code":"6100","name":"Rent","subtype":"operatingExpense","description":"Shop rent","defaultTaxCodeId":"t-old","isActive":true})");
}

TEST_F(AccountDialogTest, ARefusedDeleteKeepsTheDialogAndATakenOneClosesIt)
{
    books.refuse(QStringLiteral("chart.deleteAccount"), "Account has postings");
    AccountDialog *dialog = open(dialogAccount("a-rent", "6100", "Rent", AccountSubtype::operatingExpense));
    dialog->deleteButton()->click();
    // The refusal's own text reaches the user as the toast, and its arrival marks the point from
    // which the dialog's state can be checked.
    ASSERT_TRUE(oz::test::waitUntil([] { return toastText() == "Account has postings"; }, 5000));
    // The button has to be free again, or the second attempt below would send nothing.
    EXPECT_FALSE(dialog->deleteButton()->isBusy());
    ASSERT_NE(navigator.overlay()->findChild<AccountDialog *>(), nullptr);

    // The new answer takes the place of the refusal for the same command, so the same dialog can
    // now succeed. The reply is a JSON null, as a delete has nothing to return.
    books.answer(QStringLiteral("chart.deleteAccount"), "null");
    dialog->deleteButton()->click();
    ASSERT_TRUE(waitClosed());
    EXPECT_EQ(lastBody(QStringLiteral("chart.deleteAccount")), R"({"id":"a-rent"})");
    EXPECT_EQ(toastText(), "Account deleted");
}

} // namespace
} // namespace oz::accounting::test

/*
 * Checks what the "New" menu offers and where its entries lead. One test reads the groups straight
 * from acCreateGroups() without a shell; the others click the button in a running shell and pick
 * entries by their accessible names. A document entry moves to its own section and opens an editor
 * there, while a cancelled scan or a contact dialog leaves the section alone. Pages and dialogs
 * appear on later turns of the event loop, so the tests wait for them.
 */
#include "accounting/src/ui/shell/create_groups.h"

#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "accounting/src/ui/shell/global_bar.h"
#include "tests/app/accounting/ui/shell/shell_fixture.h"
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting {
namespace {

class CreateMenuTest : public shell_test::ShellFixture
{
protected:
    // Finds the button by its object name, and gives null if the bar has none.
    [[nodiscard]] QWidget *newButton(AccountingShell *shell) const
    {
        return shell->globalBar()->findChild<QWidget *>(QStringLiteral("acNewButton"));
    }

    // Opens the "New" menu and chooses `label`.
    void choose(AccountingShell *shell, const QString &label)
    {
        QTest::mouseClick(newButton(shell), Qt::LeftButton);
        for (QWidget *entry : navigator.findChildren<QWidget *>(QStringLiteral("acMenuEntry"))) {
            if (entry->accessibleName() == label) {
                QTest::mouseClick(entry, Qt::LeftButton);
                // The click may close the menu and destroy its entries, so the loop ends here
                // without touching the remaining pointers.
                return;
            }
        }
        // A missing label marks the test failed but does not stop it, so the checks after choose()
        // still run.
        ADD_FAILURE() << "no entry " << label.toStdString();
    }
};

// Whole lists are compared, so an entry that is added, missing, renamed or moved fails the test.
TEST_F(CreateMenuTest, TransactionsThenRecordsInTheirOrder)
{
    QWidget context;
    const std::vector<AcCreateGroup> groups = acCreateGroups(&context, container.ref());
    ASSERT_EQ(groups.size(), 2u);
    const auto labels = [](const AcCreateGroup &group) {
        std::vector<QString> names;
        for (const AcCreateEntry &entry : group.entries)
            names.push_back(entry.label);
        return names;
    };
    EXPECT_EQ(groups[0].title, "Transactions");
    EXPECT_EQ(labels(groups[0]), (std::vector<QString>{"Quote", "Sales invoice", "Credit note", "Money received", "Supplier bill",
                                                       "Scan supplier invoice", "Purchase order", "Expense", "Journal entry"}));
    EXPECT_EQ(groups[1].title, "Records");
    EXPECT_EQ(labels(groups[1]), (std::vector<QString>{"Customer", "Supplier", "Product", "Stock item", "Project"}));
}

TEST_F(CreateMenuTest, TheButtonOpensTheMenuUnderItsGroupTitlesAndClosesItAgain)
{
    AccountingShell *shell = open();
    QTest::mouseClick(newButton(shell), Qt::LeftButton);
    // The menu's type has no meta-object of its own: it is found by name.
    const auto shownMenu = [&]() -> QWidget * {
        QWidget *menu = navigator.findChild<QWidget *>(QStringLiteral("acMenu"));
        // A menu that still exists but is hidden counts as closed, so the test does not depend on
        // when the widget is destroyed.
        return menu && menu->isVisible() ? menu : nullptr;
    };
    QWidget *menu = shownMenu();
    ASSERT_TRUE(menu);
    QStringList headings;
    for (const QLabel *heading : menu->findChildren<QLabel *>(QStringLiteral("acMenuHeading")))
        headings << heading->text();
    // The headings are the group titles in capitals, while acCreateGroups() gives them as
    // "Transactions" and "Records".
    EXPECT_EQ(headings, (QStringList{"TRANSACTIONS", "RECORDS"}));
    // Nine transactions and five records make 14; a new entry in either group changes this number
    // too.
    EXPECT_EQ(menu->findChildren<QWidget *>(QStringLiteral("acMenuEntry")).size(), 14);
    QTest::mouseClick(newButton(shell), Qt::LeftButton);
    EXPECT_EQ(shownMenu(), nullptr);
}

TEST_F(CreateMenuTest, ASalesInvoiceChosenInBankingOpensOnTheSalesListAndBackReturnsToIt)
{
    AccountingShell *shell = open();
    goToSection(container.ref(), AcSection::banking);
    choose(shell, QStringLiteral("Sales invoice"));
    // The section has already changed when the click returns, but the editor is pushed later, so
    // only the depth is awaited.
    EXPECT_EQ(section(), AcSection::sales);
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownSectionStack(shell)->depth() == 2; }, 2000));
    auto *editor = qobject_cast<DocumentEditorScreen *>(shownSectionStack(shell)->currentPage());
    ASSERT_TRUE(editor);
    shownSectionStack(shell)->pop();
    EXPECT_TRUE(oz::test::waitUntil([&] { return qobject_cast<DocumentsScreen *>(shownSectionStack(shell)->currentPage()) != nullptr; }, 2000));
}

TEST_F(CreateMenuTest, ACancelledScanLeavesTheSectionAsItWas)
{
    AccountingShell *shell = open();
    goToSection(container.ref(), AcSection::banking);
    choose(shell, QStringLiteral("Scan supplier invoice"));
    // Waiting for the file dialog shows that the scan really began. Without it the checks below
    // could pass before anything had happened.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !host.fileDialogs().empty(); }, 2000));
    oz::test::runUntilIdle();
    EXPECT_EQ(section(), AcSection::banking);
    EXPECT_EQ(shownSectionStack(shell)->depth(), 1);
    // With no file chosen there is nothing to read, so no scan request may reach the books.
    EXPECT_EQ(books.sent(QStringLiteral("scan-bill")), 0);
}

TEST_F(CreateMenuTest, ACustomerOpensTheContactDialogOverThePageAndTheSectionStays)
{
    AccountingShell *shell = open();
    goToSection(container.ref(), AcSection::quotes);
    choose(shell, QStringLiteral("Customer"));
    // The dialog is looked for under the navigator, not in the section's stack, whose depth must
    // stay at 1.
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator.findChild<ModalShell *>() != nullptr; }, 2000));
    EXPECT_EQ(navigator.findChild<ModalShell *>()->title(), "New customer");
    EXPECT_EQ(section(), AcSection::quotes);
    EXPECT_EQ(shownSectionStack(shell)->depth(), 1);
}

} // namespace
} // namespace oz::accounting

/*
 * Follows each link of the module from a section page of the open shell: every plain kind first,
 * then the new-document link, then the three journal pages. A link may push onto the section's
 * stack or the application's, so each step compares the sum of both depths with the sum just
 * before it. All steps share one shell, and their pages pile up, which is why no fixed depth is
 * expected.
 */
#include "accounting/src/ui/kit/ac_links.h"

#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/link_placeholders.h"
#include "tests/app/accounting/ui/shell/shell_fixture.h"
#include "tests/app/accounting/ui/shell/shown_shell_parts.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <gtest/gtest.h>

#include <functional>
#include <iterator>

namespace oz::accounting::shell_test {
namespace {

// The module's own links, as its sections reach one another.
class SectionLinksTest : public ShellFixture
{
protected:
    // Pages on both stacks: the module's sections and the application's, where dialogs go.
    [[nodiscard]] int pagesShown(const AccountingShell *shell) const { return shownSectionStack(shell)->depth() + navigator.depth(); }
    // findChildren searches the whole tree, so a placeholder nested deep below a page counts as
    // well as one pushed directly.
    [[nodiscard]] qsizetype placeholders() const { return navigator.findChildren<ScreenPlaceholder *>().size(); }

    // Opening through the link puts one page of its own on top, never a placeholder.
    void expectItsOwnPage(const AccountingShell *shell, const std::function<void()> &follow)
    {
        const int before = pagesShown(shell);
        const qsizetype placeholdersBefore = placeholders();
        follow();
        // Lets work queued by the link run before the pages are counted again.
        oz::test::runUntilIdle();
        EXPECT_EQ(pagesShown(shell), before + 1);
        EXPECT_EQ(placeholders(), placeholdersBefore);
    }
};

TEST_F(SectionLinksTest, EveryLinkOpensItsOwnPageInTheModule)
{
    // The default width of 1280 matters: in the phone layout shownSectionStack() is null, and
    // pagesShown() dereferences it.
    AccountingShell *shell = open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownSectionStack(shell)->currentPage() != nullptr; }, 5000));
    // Kept for the whole test, so every link starts from this first page and not from the page the
    // last link opened.
    QWidget *view = shownSectionStack(shell)->currentPage();

    const AcLink kinds[] = {AcLink::contact, AcLink::document, AcLink::journalEntry, AcLink::accountLedger,
                            AcLink::project, AcLink::purchaseOrder, AcLink::quote, AcLink::product};
    // Eight kinds are listed, so product must have the value 7. A kind inserted before it and not
    // listed here stops the build.
    static_assert(std::size(kinds) == std::size_t(AcLink::product) + 1, "every kind of link is walked");
    for (const AcLink kind : kinds) {
        SCOPED_TRACE(acLinkTitle(kind).toStdString());
        expectItsOwnPage(shell, [&] { (void)openAcLink(view, kind, QStringLiteral("x-1")); });
    }
    {
        SCOPED_TRACE("new document");
        expectItsOwnPage(shell, [&] { openNewDocumentLink(view, {.kind = DocumentKind::invoice}); });
    }
    for (const AcJournalPage page : {AcJournalPage::edit, AcJournalPage::clone, AcJournalPage::cloneReversed}) {
        SCOPED_TRACE(int(page));
        JournalEntry entry;
        entry.id = QStringLiteral("je-1");
        expectItsOwnPage(shell, [&] { openJournalPageLink(view, entry, {}, page); });
    }
}

} // namespace
} // namespace oz::accounting::shell_test

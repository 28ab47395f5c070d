/*
 * Checks that opening a link to another page goes through the table of links in the caller's
 * scope, and that a link with no handler throws std::logic_error and leaves the stack alone. The
 * fixture pushes one plain page, so a depth of 1 afterwards shows that nothing was opened. The
 * second test sets a scope on that page and calls from a widget inside it.
 */
#include "accounting/src/ui/kit/ac_links.h"

#include "accounting/src/ui/kit/ac_scope.h"

#include <toolkit/async/completer.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::accounting {
namespace {

class AcLinksTest : public testing::Test
{
protected:
    // Desktop-wide, where a page is pushed as it is.
    void SetUp() override
    {
        stack.resize(1280, 720);
        stack.push(page, QStringLiteral("/start"));
    }

    // Declared before the navigator, whose initialiser uses it; members are built in this order.
    tk::NavigatorKey key;
    tk::Navigator stack{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(AcLinksTest, OutsideAModuleALinkIsRefusedAndNoPageOpens)
{
    EXPECT_THROW((void)openAcLink(page, AcLink::journalEntry, QStringLiteral("je-1")), std::logic_error);
    EXPECT_THROW(openNewDocumentLink(page, {.kind = DocumentKind::invoice}), std::logic_error);
    EXPECT_THROW(openJournalPageLink(page, JournalEntry{}, {}, AcJournalPage::edit), std::logic_error);
    EXPECT_EQ(stack.depth(), 1);
}

TEST_F(AcLinksTest, TheModulesLinkIsHandedTheRecordAndTheViewAndAMissingOneIsRefused)
{
    QWidget *seenContext = nullptr;
    QString seenId;
    std::optional<AcNewDocument> seenDocument;
    AcLinks links;
    links.pages[AcLink::contact] = [&](QWidget *from, const QString &id) {
        seenContext = from;
        seenId = id;
        tk::Completer<std::any> closed;
        // Completed before it is returned, so the caller is left with nothing to wait for.
        closed.complete(std::any{});
        return closed.future();
    };
    links.newDocument = [&](QWidget *, const AcNewDocument &document) { seenDocument = document; };
    tk::ProviderContainer module({acLinksProvider.overrideWithValue(links)});
    setAcScope(page, module.ref());
    // The scope is set on the page, so a lookup from this child has to reach it through the
    // parent; the handler must still be given the child.
    auto *view = new QWidget(page);

    (void)openAcLink(view, AcLink::contact, QStringLiteral("c-7"));
    openNewDocumentLink(view, {.kind = DocumentKind::expense, .paymentAccountId = QStringLiteral("bank-2")});
    EXPECT_EQ(seenContext, view);
    EXPECT_EQ(seenId, "c-7");
    ASSERT_TRUE(seenDocument);
    EXPECT_EQ(seenDocument->kind, DocumentKind::expense);
    EXPECT_EQ(seenDocument->paymentAccountId, "bank-2");
    EXPECT_EQ(stack.depth(), 1) << "no placeholder besides";

    // The table has an entry for contact alone, so project is missing even though the scope is
    // there.
    EXPECT_THROW((void)openAcLink(view, AcLink::project, QStringLiteral("p-1")), std::logic_error);
    EXPECT_EQ(stack.depth(), 1) << "no placeholder stands in for the missing page";
}

} // namespace
} // namespace oz::accounting

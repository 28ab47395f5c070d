#include "accounting/src/ui/kit/ac_links.h"

#include "accounting/src/ui/kit/ac_scope.h"
#include "components/screen_placeholder.h"

#include <toolkit/async/completer.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QTest>

#include <gtest/gtest.h>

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

    QString topPlaceholderTitle() const
    {
        const auto *placeholder = qobject_cast<const ScreenPlaceholder *>(stack.currentPage());
        return placeholder ? placeholder->title() : QString();
    }

    tk::NavigatorKey key;
    tk::Navigator stack{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(AcLinksTest, OutsideAModuleALinkOpensAPlaceholderUnderItsTitle)
{
    (void)openAcLink(page, AcLink::journalEntry, QStringLiteral("je-1"));
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(topPlaceholderTitle(), "Journal entry");
    openNewDocumentLink(page, {.kind = DocumentKind::invoice});
    EXPECT_EQ(topPlaceholderTitle(), "New document");
}

TEST_F(AcLinksTest, TheModulesLinkIsHandedTheRecordAndTheViewAndAMissingOneFallsBack)
{
    QWidget *seenContext = nullptr;
    QString seenId;
    std::optional<AcNewDocument> seenDocument;
    AcLinks links;
    links.pages[AcLink::contact] = [&](QWidget *from, const QString &id) {
        seenContext = from;
        seenId = id;
        tk::Completer<std::any> closed;
        closed.complete(std::any{});
        return closed.future();
    };
    links.newDocument = [&](QWidget *, const AcNewDocument &document) { seenDocument = document; };
    tk::ProviderContainer module({acLinksProvider.overrideWithValue(links)});
    setAcScope(page, module.ref());
    auto *view = new QWidget(page);

    (void)openAcLink(view, AcLink::contact, QStringLiteral("c-7"));
    openNewDocumentLink(view, {.kind = DocumentKind::expense, .paymentAccountId = QStringLiteral("bank-2")});
    EXPECT_EQ(seenContext, view);
    EXPECT_EQ(seenId, "c-7");
    ASSERT_TRUE(seenDocument);
    EXPECT_EQ(seenDocument->kind, DocumentKind::expense);
    EXPECT_EQ(seenDocument->paymentAccountId, "bank-2");
    EXPECT_EQ(stack.depth(), 1) << "no placeholder besides";

    (void)openAcLink(view, AcLink::project, QStringLiteral("p-1"));
    EXPECT_EQ(topPlaceholderTitle(), "Project");
}

} // namespace
} // namespace oz::accounting

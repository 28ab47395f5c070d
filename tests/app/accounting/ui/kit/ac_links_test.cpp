#include "accounting/src/ui/kit/ac_links.h"

#include "components/screen_placeholder.h"

#include <toolkit/async/completer.h>
#include <toolkit/navigation/navigator.h>

#include <QTest>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

class AcLinksTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A module made by an earlier test installed the section links; a narrow stack would
        // wrap the page in the phone route.
        installAcLink(AcLink::journalEntry, {});
        installNewDocumentLink({});
        stack.resize(1280, 720);
        stack.push(new QWidget, QStringLiteral("/start"));
    }
    // The table is the process's: leave it as the next test expects to find it.
    void TearDown() override
    {
        installAcLink(AcLink::contact, {});
        installNewDocumentLink({});
    }

    QString topPlaceholderTitle() const
    {
        const auto *placeholder = qobject_cast<const ScreenPlaceholder *>(stack.currentPage());
        return placeholder ? placeholder->title() : QString();
    }

    tk::NavigatorKey key;
    tk::Navigator stack{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
};

TEST_F(AcLinksTest, ALinkNobodyInstalledOpensAPlaceholderUnderItsTitle)
{
    (void)openAcLink(stack.currentPage(), AcLink::journalEntry, QStringLiteral("je-1"));
    EXPECT_EQ(stack.depth(), 2);
    EXPECT_EQ(topPlaceholderTitle(), "Journal entry");
    openNewDocumentLink(stack.currentPage(), DocumentKind::invoice);
    EXPECT_EQ(topPlaceholderTitle(), "New document");
}

TEST_F(AcLinksTest, AnInstalledLinkIsHandedTheRecordAndItsContext)
{
    QWidget *context = stack.currentPage();
    QWidget *seenContext = nullptr;
    QString seenId;
    installAcLink(AcLink::contact, [&](QWidget *from, const QString &id) {
        seenContext = from;
        seenId = id;
        tk::Completer<std::any> closed;
        closed.complete(std::any{});
        return closed.future();
    });
    std::optional<DocumentKind> seenKind;
    installNewDocumentLink([&](QWidget *, DocumentKind kind) { seenKind = kind; });

    (void)openAcLink(context, AcLink::contact, QStringLiteral("c-7"));
    openNewDocumentLink(context, DocumentKind::bill);

    EXPECT_EQ(seenContext, context);
    EXPECT_EQ(seenId, "c-7");
    EXPECT_EQ(seenKind, DocumentKind::bill);
    EXPECT_EQ(stack.depth(), 1) << "no placeholder besides";
}

} // namespace
} // namespace oz::accounting

// A client's details: the panel beside the list (the description only when there is one, absent
// values as "Not provided" without a copy button, copying a trimmed value, the long date) and
// the phone page over the session's live company list and the real socket.io server, which
// follows a change pushed for the company and keeps the last values once it is deleted.
#include "components/phone_kit/mobile_detail_header.h"
#include "components/phone_kit/mobile_info_row_view.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "providers/company_provider.h"
#include "screens/people/client_detail_page.h"
#include "screens/people/client_detail_panel.h"
#include "screens/people/client_marks.h"
#include "screens/people/detail_row.h"
#include "screens/people/icon_btn.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/providers/session_clients.h"
#include "tests/app/screens/people/client_fixtures.h"
#include "tests/app/screens/people/people_part_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

namespace oz::test {
namespace {

using namespace people;

// Shows a single panel and records what its callbacks hand on: closes as a count, edits as company
// ids.
class ClientDetailPanelTest : public PeoplePartTest
{
protected:
    ClientDetailPanel *showPanel(const Company &company)
    {
        auto *panel = new ClientDetailPanel(company, {.close = [this] { ++closes; }, .edit = [this](const Company &c) { edits << c.id; }},
                                            ScreenTheme::current());
        return show(panel, QSize(ClientDetailPanel::kWidth, 640));
    }

    // Finds a row by its exact caption and gives null when there is none, so callers ask for
    // captions that the panel shows even for blank values.
    static DetailRow *rowOf(const ClientDetailPanel &panel, const QString &caption)
    {
        for (DetailRow *row : panel.findChildren<DetailRow *>())
            if (row->params().caption == caption)
                return row;
        return nullptr;
    }

    // Gives each row as "caption: value" with the value as displayed, in the order findChildren()
    // returns them, so one comparison covers captions, values and order.
    static QStringList rowsOf(const ClientDetailPanel &panel)
    {
        QStringList rows;
        for (const DetailRow *row : panel.findChildren<DetailRow *>())
            rows << row->params().caption + ": " + row->shownValue();
        return rows;
    }

    int closes = 0;
    QStringList edits;
};

TEST_F(ClientDetailPanelTest, BlankFieldsReadNotProvidedAndOfferNoCopy)
{
    // Covers both kinds of missing value: email and description hold nothing but white space,
    // while contact and industry are absent from the record. The phone " 555 " must lose its
    // blanks. The date comes from the fixture's default createdAt, 2025-03-05.
    ClientDetailPanel *panel = showPanel(companyOf("c4", "Dune Displays", {{"description", "  \n "}, {"email", "   "}, {"phone", " 555 "}}));
    EXPECT_EQ(panel->description(), nullptr) << "a description of blanks is not shown";
    EXPECT_EQ(rowsOf(*panel), (QStringList{"Contact person: Not provided", "Email: Not provided", "Phone: 555", "Industry: Not provided",
                                           "Added: March 5, 2025"}));
    // A row without a value has no copy button at all, rather than a disabled one.
    EXPECT_EQ(rowOf(*panel, "Email")->copyButton(), nullptr);
    ASSERT_NE(rowOf(*panel, "Phone")->copyButton(), nullptr);
    rowOf(*panel, "Phone")->copyButton()->click();
    // The clipboard gets the trimmed value, the same text the row displays.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "555");
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Copied: 555"; }, 5000));
}

TEST_F(ClientDetailPanelTest, ItShowsTheDescriptionAndStatusAndHandsOnCloseAndEdit)
{
    ClientDetailPanel *panel =
        showPanel(companyOf("c2", "Bright Banners", {{"isActive", false}, {"description", " Banners for the spring fair. "}}));
    ASSERT_NE(panel->description(), nullptr);
    EXPECT_EQ(panel->description()->text(), "Banners for the spring fair.");
    panel->findChild<RoleButton *>(QStringLiteral("closePanel"))->click();
    panel->editButton()->click();
    EXPECT_EQ(closes, 1);
    // The company is inactive, and editing is still handed on.
    EXPECT_EQ(edits, QStringList{"c2"});
    // Renders new values into the same panel, so a description already on show has to be taken
    // away again.
    panel->render(companyOf("c2", "Bright Banners", {{"description", ""}}));
    EXPECT_EQ(panel->description(), nullptr);
}

// Runs the page on the real company list provider, with the test playing the server through the
// socket peer.
class ClientDetailPageTest : public SessionClients
{
protected:
    // Brings the provider to a loaded list, step by step: reading it starts the connection,
    // loadCompanies() sends the request, and the answer is an event of the same name. Answering
    // before the request is recorded would not test that exchange. The last wait is for a list
    // with something in it, so companies must not be empty.
    void serveCompanies(const tk::Json &companies)
    {
        (void)session.read(companyListProvider);
        ASSERT_TRUE(serverSaysConnected("/companies"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return session.read(companyListProvider).connectionStatus == ConnectionStatus::connected; }, 5000));
        session.notifier(companyListProvider).loadCompanies();
        ASSERT_TRUE(peer.waitFor(SocketIoPeer::recordOf("event", {{"nsp", "/companies"}, {"event", "companies:list"}})));
        // The outer array is the event's argument list; its one argument is an object holding the
        // companies.
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/companies"), QStringLiteral("companies:list"),
                                   tk::Json::array({{{"companies", companies}}})));
        ASSERT_TRUE(oz::test::waitUntil([&] { return !session.read(companyListProvider).companies.empty(); }, 5000));
    }

    // Returns once the event is sent, not once it is applied, so callers wait for the effect they
    // expect.
    void pushChange(const tk::Json &change)
    {
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/companies"), QStringLiteral("company:changed"), tk::Json::array({change})));
    }

    // The phone page's counterpart of the panel's rows. Tests also index into it: 1 is the email
    // and 3 the industry.
    static QStringList rowsOf(const ClientDetailPage &page)
    {
        QStringList values;
        for (const MobileInfoRowView *row : page.findChildren<MobileInfoRowView *>())
            values << row->row().label + ": " + row->shownValue();
        return values;
    }

    // As a member of the derived class it is destroyed before the inherited members, so the
    // providers go before the server side they talk to.
    tk::ProviderContainer session;
};

TEST_F(ClientDetailPageTest, ItFollowsAPushedChangeAndKeepsTheLastValuesOnceDeleted)
{
    serveCompanies(tk::Json::array({companyRecord("c1", "Acme Print Works",
                                                  {{"email", "hello@acme.example"}, {"phone", "555 0101"}, {"color", "#2563EB"},
                                                   {"description", "Shop fronts and vehicle wraps."}})}));
    // Declared before the window, and so destroyed after it: the page is the window's child and
    // its callback writes here.
    QStringList edited;
    QWidget window;
    window.resize(390, 844);
    auto *page = new ClientDetailPage(session.ref(), session.read(companyListProvider).companies.front(),
                                      [&edited](QWidget *context, const Company &company) {
                                          // A missing context would be added to the recorded name,
                                          // so a single comparison checks both arguments.
                                          edited << company.name + (context ? "" : " without a context");
                                      },
                                      ScreenTheme::current(), &window);
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(page->pushedPage()->bar()->title(), "Client");
    EXPECT_EQ(rowsOf(*page), (QStringList{"Contact person: Not provided", "Email: hello@acme.example", "Phone: 555 0101",
                                          "Industry: Not provided", "Added: March 5, 2025"}));
    EXPECT_TRUE(page->findChild<StatusBadge *>()->active());
    snapshot(page, QStringLiteral("people/client_page_390"));

    // The change carries a whole record, not a difference: the phone, color and description of the
    // first record are not repeated in it.
    pushChange({{"type", "updated"}, {"companyId", "c1"},
                {"company", companyRecord("c1", "Acme Print Works",
                                          {{"email", "sales@acme.example"}, {"isActive", false}, {"industry", "Retail"}})},
                {"timestamp", "2026-01-05T10:00:00Z"}});
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->shown().email == "sales@acme.example"; }, 5000));
    // shown() already has the new company; handling the pending events lets the rows catch up
    // before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(rowsOf(*page)[1], "Email: sales@acme.example");
    EXPECT_EQ(rowsOf(*page)[3], "Industry: Retail");
    EXPECT_FALSE(page->findChild<StatusBadge *>()->active());

    pushChange({{"type", "deleted"}, {"companyId", "c1"}, {"timestamp", "2026-01-05T10:01:00Z"}});
    // The page is meant to look the same after the deletion and so gives no sign to wait for; the
    // wait is on the provider's list instead.
    ASSERT_TRUE(oz::test::waitUntil([&] { return session.read(companyListProvider).companies.empty(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(rowsOf(*page)[1], "Email: sales@acme.example") << "the values it last had";
    const auto *action = page->pushedPage()->bar()->findChild<QAbstractButton *>(QStringLiteral("mobileBarAction"));
    ASSERT_TRUE(action);
    EXPECT_EQ(action->accessibleName(), "Edit client");
    // The pointer is to const and click() is not a const method, hence the cast. Editing still
    // hands on the last known company after its deletion.
    const_cast<QAbstractButton *>(action)->click();
    EXPECT_EQ(edited, QStringList{"Acme Print Works"});
    // Stays in place to the end of the test, so the dark picture shows the page as it is after the
    // deletion.
    const PlatformLookScope dark(true);
    snapshot(page, QStringLiteral("people/client_page_390_dark"));
}

} // namespace
} // namespace oz::test

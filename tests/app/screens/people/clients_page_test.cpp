// The clients view over the session's live company list and the real socket.io server: the
// chips' counts and the header's, the sort, the window's width picking the layout, loading and
// errors, selection following the company's room, and a toast for each pushed change unless
// client updates are off, the user's own saves included.
#include "components/form_kit/error_view.h"
#include "components/role_button.h"
#include "components/toast/toast_manager.h"
#include "providers/company_provider.h"
#include "screens/people/client_detail_page.h"
#include "screens/people/client_detail_panel.h"
#include "screens/people/client_grid.h"
#include "screens/people/client_table.h"
#include "screens/people/clients_page.h"
#include "screens/people/create_client_sheet.h"
#include "screens/people/directory_chip.h"
#include "screens/people/directory_empty_state.h"
#include "screens/people/directory_frame.h"
#include "screens/people/directory_header.h"
#include "screens/people/directory_toolbar.h"
#include "screens/people/loading_table.h"
#include "screens/people/sheet_text_field.h"
#include "screens/people/table_heading.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/client_fixtures.h"
#include "tests/app/screens/people/directory_page_session.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace oz::test {
namespace {

using namespace people;

// Five companies whose names, states and creation times are chosen to tell results apart. Only c2
// is inactive, and its lower-case name shows whether sorting ignores case. By creation time the
// order is c4, c2, c1, c5, c3, which differs from the order by name.
tk::Json clientsOnFile()
{
    return tk::Json::array({companyRecord("c1", "Acme Print Works",
                                          {{"contactName", "Ana Ortiz"}, {"email", "hello@acme.example"}, {"industry", "Retail"},
                                           {"phone", "+1 212 555 0101"}, {"color", "#2563EB"}, {"createdAt", "2025-05-01T09:00:00Z"}}),
                            companyRecord("c2", "bright banners",
                                          {{"isActive", false}, {"contactName", "Ben Hale"}, {"email", "bb@banners.example"},
                                           {"industry", "Retail"}, {"color", "#8B5CF6"}, {"createdAt", "2024-11-20T10:00:00Z"}}),
                            companyRecord("c3", "City Signs", {{"industry", "Retail"}, {"createdAt", "2026-01-02T10:00:00Z"}}),
                            companyRecord("c4", "Dune Displays", {{"email", "dune@retail.example"}, {"createdAt", "2023-02-02T10:00:00Z"}}),
                            companyRecord("c5", "Echo Outdoor", {{"industry", "Hospitality"}, {"createdAt", "2025-09-09T10:00:00Z"}})});
}

// Opens the page in two steps, first the request for the list and then its answer, so that a test
// can look at the page between them. The other helpers act on the widgets through `page` and then
// let pending events run, so that the next line of a test sees the result.
class ClientsPageTest : public DirectoryPageSession
{
protected:
    // The page on the navigator once the channel is up; it has asked for the list.
    ClientsPage *openAsking()
    {
        (void)session->read(companyListProvider);
        // These are EXPECT and not ASSERT because a fatal assertion can only be used in a function
        // that returns void, and this one returns the page.
        EXPECT_TRUE(serverSaysConnected("/companies"));
        // The page is made only after the client side also reports the connection, so the wait
        // below is for the request of a page that opens on a channel already up.
        EXPECT_TRUE(oz::test::waitUntil([&] { return session->read(companyListProvider).connectionStatus == ConnectionStatus::connected; }, 5000));
        page = new ClientsPage(session->ref());
        (void)navigator->push(page, QStringLiteral("clients"));
        EXPECT_TRUE(oz::test::waitUntil([&] { return eventsSent("companies:list", "") == 1; }, 5000));
        return page;
    }

    // The page with its first load answered with `companies`.
    ClientsPage *open(const tk::Json &companies = clientsOnFile())
    {
        // After this the request is on the server and unanswered, which is the state answerList
        // needs.
        openAsking();
        answerList(companies);
        return page;
    }

    // Call this while a load is running. It waits for isLoading to become false, and that would
    // hold at once if nothing had been asked, before the answer had arrived.
    void answerList(const tk::Json &companies)
    {
        // The outer array is the list of the event's arguments. It holds one object with the
        // companies under its key.
        ASSERT_TRUE(peer.emitEvent(QStringLiteral("/companies"), QStringLiteral("companies:list"), tk::Json::array({{{"companies", companies}}})));
        ASSERT_TRUE(oz::test::waitUntil([&] { return !session->read(companyListProvider).isLoading; }, 5000));
        // The provider has the list by now. The page's widgets may still have to catch up, so
        // pending events run before a test looks at them.
        QCoreApplication::processEvents();
    }

    // Left out, the company is JSON null, which is how a deletion is pushed here: the id alone
    // says which company is gone.
    void pushChange(const char *type, const char *companyId, tk::Json company = nullptr)
    {
        // The base class is named because this method hides the inherited one of the same name.
        // Without it the seven arguments would be matched against this three-argument version and
        // would not compile.
        DirectoryPageSession::pushChange("/companies", "company:changed", "companyId", type, companyId, "company", std::move(company));
    }

    [[nodiscard]] DirectoryHeader *header() const { return page->frame()->findChild<DirectoryHeader *>(); }
    // Null whenever the body is something else, such as the loading rows, the grid, the empty
    // state or an error. Tests use that to check what is on screen, and the body is asked for anew
    // each time because the page replaces it.
    [[nodiscard]] ClientTable *table() const { return qobject_cast<ClientTable *>(page->frame()->body()); }

    // Each chip reads as its label and count, with a star after the chosen one, as in "All 5*".
    [[nodiscard]] QStringList chips() const { return chipsOf(*page->toolbar()); }

    // Takes the bare label, "Active" and not "Active 4". The whole label is compared, so "Active"
    // does not also press "Inactive".
    void tapChip(const QString &label)
    {
        for (DirectoryChip *chip : page->toolbar()->findChildren<DirectoryChip *>())
            if (chip->entry().label == label)
                chip->click();
        QCoreApplication::processEvents();
    }

    // The ids in the order the table shows them. Without a table the list is empty and nothing
    // fails, so a test can poll this while the loading rows are still up.
    [[nodiscard]] QStringList rows() const
    {
        QStringList ids;
        ClientTable *shown = table();
        for (int row = 0; shown && row < shown->model()->rowCount(); ++row)
            ids << shown->companyModel()->rowAt(row)->id;
        return ids;
    }

    // Rows count from 0 in the order now shown, so the same number means another company after a
    // sort. A tap on the row already selected clears the selection.
    void tapRow(int row)
    {
        ClientTable *shown = table();
        ASSERT_TRUE(shown);
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // table itself.
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualRect(shown->model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    }

    // The headings are areas inside one widget and not buttons, so the click goes to the middle of
    // the cell with that text. The text must be given as shown, in capitals.
    void tapHeading(const QString &text)
    {
        ClientTable *shown = table();
        ASSERT_TRUE(shown);
        for (const TableHeading::Heading &heading : shown->heading()->headings())
            if (heading.text == text)
                QTest::mouseClick(shown->heading()->viewport(), Qt::LeftButton, {}, heading.cell.center());
        QCoreApplication::processEvents();
    }

    // Set by openAsking or by a test that pushes its own page. The helpers above follow it, so a
    // second page pushed later is not what they read or tap.
    ClientsPage *page = nullptr;
};

TEST_F(ClientsPageTest, OnTheFirstVisitTheListIsAskedOnceTheChannelConnectsAndItsRowsShow)
{
    // Built by hand because openAsking waits for the connection first, and here the page has to be
    // there before the channel is up.
    page = new ClientsPage(session->ref());
    (void)navigator->push(page, QStringLiteral("clients"));
    // The server has not yet confirmed the channel, so the loading rows must come from the wait
    // alone.
    ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<LoadingTable *>(page->frame()->body()) != nullptr; }, 5000));
    ASSERT_TRUE(serverSaysConnected("/companies"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("companies:list", "") == 1; }, 5000));
    answerList(clientsOnFile());
    ASSERT_TRUE(oz::test::waitUntil([&] { return rows().size() == 5; }, 5000));
    // Counted again after the answer, since neither the connection nor the arriving list may lead
    // to a second request.
    EXPECT_EQ(eventsSent("companies:list", ""), 1);
    EXPECT_EQ(session->read(companyListProvider).error, std::nullopt);
}

TEST_F(ClientsPageTest, ChipCountsFollowTheSearchAndTheHeaderCountsTheWholeList)
{
    open();
    // Of the five only c2 is inactive, and a new page starts with the All chip chosen.
    EXPECT_EQ(chips(), (QStringList{"All 5*", "Active 4", "Inactive 1"}));
    ASSERT_TRUE(header());
    EXPECT_EQ(header()->params().total, 5);
    EXPECT_TRUE(header()->findChild<CountPill *>());
    // Acme, bright banners and City by their industry, Dune by its e-mail; not Echo.
    page->toolbar()->searchField()->setText(QStringLiteral("re"));
    QCoreApplication::processEvents();
    // All is chosen already, so the walk begins with the other two and comes back to it. That is
    // why All carries the star again after the search is cleared.
    for (const char *chip : {"Active", "Inactive", "All"}) {
        tapChip(QString::fromLatin1(chip));
        // c1 to c4 match and c2 is the inactive one among them, which gives 4, 3 and 1 whichever
        // chip is chosen. Only the star moves.
        QStringList expected{"All 4", "Active 3", "Inactive 1"};
        for (QString &label : expected)
            if (label.startsWith(QLatin1String(chip)))
                label += "*";
        EXPECT_EQ(chips(), expected) << chip;
        EXPECT_EQ(header()->params().total, 5) << "the header ignores search and filter";
    }
    EXPECT_TRUE(page->toolbar()->clearAction()->isVisible());
    // Triggering the action stands for a click on the clear icon inside the field. The query is
    // read straight after it, with no events run in between.
    page->toolbar()->clearAction()->trigger();
    EXPECT_EQ(page->query().search, "");
    EXPECT_EQ(chips(), (QStringList{"All 5*", "Active 4", "Inactive 1"}));
}

TEST_F(ClientsPageTest, HeadingsSortAndClearFiltersKeepsTheSort)
{
    open();
    // A new page sorts by name, ascending. If case counted, "bright banners" would come last and
    // the order would be c1, c3, c4, c5, c2.
    EXPECT_EQ(rows(), (QStringList{"c1", "c2", "c3", "c4", "c5"})) << "by name, lower-cased";
    tapHeading(QStringLiteral("CLIENT"));
    EXPECT_EQ(rows(), (QStringList{"c5", "c4", "c3", "c2", "c1"})) << "the current heading again flips";
    tapHeading(QStringLiteral("ADDED"));
    // The years run 2023, 2024, 2025, 2025 and 2026, with c1 from May and c5 from September. The
    // descending name order is not carried over to the new column.
    EXPECT_EQ(rows(), (QStringList{"c4", "c2", "c1", "c5", "c3"})) << "another heading sorts ascending";
    tapHeading(QStringLiteral("ADDED"));
    EXPECT_EQ(rows(), (QStringList{"c3", "c5", "c1", "c2", "c4"}));

    // Each filter alone would leave one row, c2 for the chip and c1 for the search. Acme is
    // active, so together they leave none.
    tapChip(QStringLiteral("Inactive"));
    page->toolbar()->searchField()->setText(QStringLiteral("acme"));
    QCoreApplication::processEvents();
    auto *empty = qobject_cast<DirectoryEmptyState *>(page->frame()->body());
    ASSERT_TRUE(empty);
    // Tells a filter without matches from a directory without companies. The two have different
    // titles and different buttons.
    EXPECT_TRUE(empty->filtered());
    EXPECT_EQ(empty->findChild<QLabel *>(QStringLiteral("emptyTitle"))->text(), "No matching clients");
    snapshot(page, QStringLiteral("people/clients_filtered_empty"));
    empty->findChild<QAbstractButton *>(QStringLiteral("clearFilters"))->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(page->toolbar()->searchField()->text(), "");
    EXPECT_EQ(page->query().status, FilterStatus::all);
    // The sort is not a filter. It stays by creation time and descending, as the second tap on
    // ADDED left it, while the search and the chip go back to their defaults.
    EXPECT_EQ(page->query().sortField, SortField::joined);
    EXPECT_FALSE(page->query().ascending);
    EXPECT_EQ(rows(), (QStringList{"c3", "c5", "c1", "c2", "c4"}));
}

TEST_F(ClientsPageTest, At700TheTableOnlyAndPast700TheGridComesBack)
{
    open();
    // The toggle's tabs share one object name, so the one for the grid is picked by its text.
    for (QAbstractButton *toggle : header()->findChildren<QAbstractButton *>(QStringLiteral("toggleTab")))
        if (toggle->text() == "Grid")
            toggle->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(qobject_cast<ClientGrid *>(page->frame()->body()));
    EXPECT_EQ(page->toolbar()->searchField()->width(), ClientsPage::kSearchWidth);
    snapshot(page, QStringLiteral("people/clients_grid"));

    // 700 itself still counts as narrow, and 701 below is the first width with the wide layout.
    widen(700);
    EXPECT_TRUE(table()) << "the table only at 700, even in grid mode";
    EXPECT_TRUE(header()->params().narrow);
    // The narrow header offers no choice of view, because the table is the only one it can show.
    EXPECT_TRUE(header()->findChildren<QAbstractButton *>(QStringLiteral("toggleTab")).isEmpty());
    EXPECT_EQ(header()->findChild<QLabel *>(QStringLiteral("directoryCount"))->text(), "5 clients");
    EXPECT_EQ(page->frame()->detailWidth(), 0);
    widen(701);
    EXPECT_TRUE(qobject_cast<ClientGrid *>(page->frame()->body()));
    // Narrowing replaces what is shown but leaves the chosen mode alone, which is how the grid
    // returns without another click.
    EXPECT_EQ(page->viewMode(), TableViewMode::grid);
}

TEST_F(ClientsPageTest, LoadingRowsOnlyWhileEmptyAndAnErrorReplacesEvenALoadedList)
{
    openAsking();
    // Nothing has been answered yet, so the list is empty and the loading rows stand in for it.
    EXPECT_TRUE(qobject_cast<LoadingTable *>(page->frame()->body()));
    answerList(clientsOnFile());
    ASSERT_TRUE(table());

    // Taken before the reload, so that the wait below is for a new request and not satisfied by
    // the page's first one.
    const int asked = eventsSent("companies:list", "");
    session->read(companyListProvider); // the list stays while it loads again
    session->ref().notifier(companyListProvider).loadCompanies();
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("companies:list", "") > asked; }, 5000));
    // A load is running here just as at the start. The only difference is that companies are
    // already held, and that decides between the table and the loading rows.
    EXPECT_TRUE(session->read(companyListProvider).isLoading);
    EXPECT_TRUE(table()) << "a reload keeps the list on screen";

    // Sent in place of an answer to the running load. The five companies had arrived before, and
    // the error view must still take the table's place.
    ASSERT_TRUE(peer.emitEvent(QStringLiteral("/companies"), QStringLiteral("error"), tk::Json::array({{{"message", "boom"}}})));
    ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<ErrorView *>(page->frame()->body()) != nullptr; }, 5000));
    snapshot(page, QStringLiteral("people/clients_error"));
    const int before = eventsSent("companies:list", "");
    // The click on the error view's button must lead to a new request for the list.
    page->frame()->body()->findChild<QAbstractButton *>()->click();
    EXPECT_TRUE(oz::test::waitUntil([&] { return eventsSent("companies:list", "") > before; }, 5000));
    // The second load has not been answered, so the error goes away when the load starts and not
    // when it succeeds.
    EXPECT_FALSE(session->read(companyListProvider).error);
}

TEST_F(ClientsPageTest, AWideTapFollowsTheCompanysRoomAndADeletionClosesThePanel)
{
    open();
    tapRow(1); // bright banners
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:subscribe", "c2") == 1; }, 5000));
    // The panel slides in, and its width reaches the full value only when the slide has ended. The
    // picture below also needs it at rest.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !page->frame()->sliding(); }, 5000));
    EXPECT_EQ(page->frame()->detailWidth(), DirectoryFrame::kDetailWidth);
    auto *panel = qobject_cast<ClientDetailPanel *>(page->frame()->detail());
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->company().id, "c2");
    snapshot(page, QStringLiteral("people/clients_panel"));
    {
        const PlatformLookScope dark(true);
        // The selection is held by the session and not by a page, so this second page must open
        // c2's panel without a tap. Its visit loads the list again, which makes the second
        // request.
        auto *darkPage = new ClientsPage(session->ref());
        (void)navigator->push(darkPage, QStringLiteral("clients dark"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("companies:list", "") == 2; }, 5000));
        answerList(clientsOnFile());
        ASSERT_TRUE(oz::test::waitUntil([&] { return qobject_cast<ClientDetailPanel *>(darkPage->frame()->detail()) != nullptr; }, 5000))
            << "the selection outlives the page";
        ASSERT_TRUE(oz::test::waitUntil([&] { return !darkPage->frame()->sliding(); }, 5000));
        snapshot(darkPage, QStringLiteral("people/clients_panel_dark"));
        // The dark page has to go before the next taps, which are aimed at the first page
        // underneath.
        navigator->pop();
        QCoreApplication::processEvents();
    }
    // The row is selected already, so this tap clears the selection, closes the panel and leaves
    // the company's room.
    tapRow(1);
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:unsubscribe", "c2") == 1; }, 5000));
    EXPECT_FALSE(session->read(selectedCompanyProvider));

    tapRow(0); // Acme
    tapRow(2); // City Signs: Acme stays subscribed
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:subscribe", "c3") == 1; }, 5000));
    // Checked only once c3's subscription has arrived. Before that, a missing unsubscribe for c1
    // would prove nothing.
    EXPECT_EQ(eventsSent("company:unsubscribe", "c1"), 0);
    EXPECT_EQ(session->read(selectedCompanyProvider)->id, "c3");

    // The pushed record has to reach the selected company as well as the list, since the panel
    // shows the selected one.
    pushChange("updated", "c3", companyRecord("c3", "City Signs & Wraps", {{"createdAt", "2026-01-02T10:00:00Z"}}));
    ASSERT_TRUE(oz::test::waitUntil([&] { return session->read(selectedCompanyProvider)->name == "City Signs & Wraps"; }, 5000));
    QCoreApplication::processEvents();
    // The panel is looked up again, because the pointer taken earlier belongs to the time when c2
    // was selected.
    EXPECT_EQ(qobject_cast<ClientDetailPanel *>(page->frame()->detail())->company().name, "City Signs & Wraps");

    // The close icon must do what a second tap on the row does: leave the room and clear the
    // selection.
    qobject_cast<ClientDetailPanel *>(page->frame()->detail())->findChild<QAbstractButton *>(QStringLiteral("closePanel"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:unsubscribe", "c3") == 1; }, 5000));
    EXPECT_FALSE(session->read(selectedCompanyProvider));

    // City Signs keeps third place under its new name, so Echo is still the row with index 4.
    tapRow(4); // Echo
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:subscribe", "c5") == 1; }, 5000));
    pushChange("deleted", "c5");
    ASSERT_TRUE(oz::test::waitUntil([&] { return !session->read(selectedCompanyProvider); }, 5000));
    // The selection is cleared first and the panel then gives up its width, so this is waited for
    // as well.
    EXPECT_TRUE(oz::test::waitUntil([&] { return page->frame()->detailWidth() == 0; }, 5000)) << "deleted elsewhere, its panel closes";
}

TEST_F(ClientsPageTest, ANarrowTapPushesTheClientAndClosingItUnsubscribes)
{
    // Narrowed before the page is made, so the page is laid out narrow from the start.
    widen(390);
    open();
    snapshot(page, QStringLiteral("people/clients_390"));
    tapRow(0);
    // There is no room for a panel beside the table at this width, so the client opens as a route
    // of its own.
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator->routeNames().contains("Client"); }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:subscribe", "c1") == 1; }, 5000));
    EXPECT_EQ(session->read(selectedCompanyProvider)->id, "c1");
    QCoreApplication::processEvents();
    snapshot(navigator->currentPage(), QStringLiteral("people/clients_pushed_390"));
    {
        const PlatformLookScope dark(true);
        snapshot(navigator->currentPage(), QStringLiteral("people/clients_pushed_390_dark"));
    }
    // Leaving the pushed page must clear the selection too, or the session would stay in a room
    // that nothing on screen shows.
    navigator->pop();
    ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("company:unsubscribe", "c1") == 1; }, 5000));
    EXPECT_FALSE(session->read(selectedCompanyProvider));
}

TEST_F(ClientsPageTest, EachChangeRaisesItsToastUnlessClientUpdatesAreOff)
{
    open();
    struct Case {
        const char *type;
        const char *text;
        ToastIcon icon;
    };
    // A change of status alone: the list follows, no toast.
    pushChange("status_changed", "c1", companyRecord("c1", "Acme Print Works", {{"isActive", false}}));
    // Waiting for the list to change proves that the event was handled, so the missing toast is
    // not just a toast still to come.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !session->read(companyListProvider).companies.front().isActive; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToastManager::instance().current().has_value());
    // Each case gets an id of its own, n1 to n5, and none of them was in the first list. The toast
    // therefore follows from the type of the event, even for an update or a deletion of a company
    // the list does not hold.
    int added = 0;
    for (const Case &c : {Case{"created", "New company created", ToastIcon::addCircle}, Case{"updated", "Company updated", ToastIcon::swapArrows},
                          Case{"activated", "Company activated", ToastIcon::tickCircle},
                          Case{"deactivated", "Company deactivated", ToastIcon::cancelCircle},
                          Case{"deleted", "Company deleted", ToastIcon::deleteForever}}) {
        // Without this the wait below would be met at once by the toast of the case before.
        ToastManager::instance().dismiss();
        const std::string id = "n" + std::to_string(++added);
        pushChange(c.type, id.c_str(), companyRecord(id.c_str(), "New One"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return ToastManager::instance().current().has_value(); }, 5000)) << c.type;
        EXPECT_EQ(ToastManager::instance().current()->message, c.text);
        EXPECT_EQ(ToastManager::instance().current()->icon, c.icon) << c.type;
    }
    // The last case was the deletion, so its toast is the one still showing.
    EXPECT_EQ(ToastManager::instance().current()->duration, std::chrono::seconds(6)) << "the error tone's";

    // The user's own save toasts when the server's event comes back.
    transport.server.route("POST", QStringLiteral("/companies"), ScriptedReply::json(201, R"({"createdAt":"2026-01-05T10:00:00.000Z"})"));
    // Clears the deletion's toast, so that the one awaited below can only come from this save.
    ToastManager::instance().dismiss();
    header()->findChild<QAbstractButton *>(QStringLiteral("directoryAction"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator->routeNames().contains("createClientSheet"); }, 5000));
    auto *sheet = window.findChild<CreateClientSheet *>();
    ASSERT_TRUE(sheet);
    EXPECT_FALSE(sheet->isEdit());
    sheet->nameField()->input()->setText(QStringLiteral("Own Save Signs"));
    sheet->mainButton()->click();
    // The server's reply to the POST is enough to close the sheet. The event on the channel is
    // separate and is pushed by hand below.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !navigator->routeNames().contains("createClientSheet"); }, 5000));
    pushChange("created", "own", companyRecord("own", "Own Save Signs"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return ToastManager::instance().current().has_value(); }, 5000));
    EXPECT_EQ(ToastManager::instance().current()->message, "New company created");

    ToastManager::instance().dismiss();
    (void)prefs.setEnabled(NotificationTopic::clientUpdates, false);
    const std::size_t before = session->read(companyListProvider).companies.size();
    pushChange("created", "quiet", companyRecord("quiet", "Quiet One"));
    // The list growing by one shows that the event arrived and was applied, which gives the check
    // for no toast its meaning.
    ASSERT_TRUE(oz::test::waitUntil([&] { return session->read(companyListProvider).companies.size() == before + 1; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(ToastManager::instance().current().has_value()) << "the list still changes, without a toast";
}

TEST_F(ClientsPageTest, TheEmptyStateOffersToAddAClient)
{
    // An answer without companies ends the load, so the empty state shows and not the loading
    // rows.
    open(tk::Json::array());
    auto *empty = qobject_cast<DirectoryEmptyState *>(page->frame()->body());
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->filtered());
    EXPECT_EQ(empty->findChild<QLabel *>(QStringLiteral("emptyTitle"))->text(), "No clients yet");
    EXPECT_FALSE(header()->findChild<CountPill *>()) << "no pill without companies";
    snapshot(page, QStringLiteral("people/clients_empty"));
    widen(700);
    // The narrow header gives the count in words and still names zero, where the wide one leaves
    // its pill out.
    EXPECT_EQ(header()->findChild<QLabel *>(QStringLiteral("directoryCount"))->text(), "0 clients");
    // Wide again, so that the dark picture has the same layout as the light one above.
    widen(1280);
    {
        const PlatformLookScope dark(true);
        auto *darkPage = new ClientsPage(session->ref());
        (void)navigator->push(darkPage, QStringLiteral("clients dark"));
        ASSERT_TRUE(oz::test::waitUntil([&] { return eventsSent("companies:list", "") == 2; }, 5000)) << "every visit loads again";
        answerList(tk::Json::array());
        snapshot(darkPage, QStringLiteral("people/clients_empty_dark"));
        navigator->pop();
        QCoreApplication::processEvents();
    }
    // The body is asked for again, since the page may have rebuilt it when the width changed. Its
    // button opens the same sheet as the action in the header.
    page->frame()->body()->findChild<QAbstractButton *>(QStringLiteral("emptyAction"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return navigator->routeNames().contains("createClientSheet"); }, 5000));
}

} // namespace
} // namespace oz::test

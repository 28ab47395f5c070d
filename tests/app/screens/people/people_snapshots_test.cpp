// Pictures of the members table with a selected and a hovered row beside the member's panel,
// the grid and the loading rows, and the same of the clients, each in a 1280 × 720 window in
// both looks.
#include "screens/people/client_detail_panel.h"
#include "screens/people/client_grid.h"
#include "screens/people/client_table.h"
#include "screens/people/loading_table.h"
#include "screens/people/member_detail_panel.h"
#include "screens/people/member_grid.h"
#include "screens/people/member_table.h"
#include "screens/people/people_tokens.h"
#include "tests/app/screens/people/client_fixtures.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/people/people_part_fixture.h"
#include "tests/support/wait_for.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace oz::test {
namespace {

using namespace people;

// Adds the awkward cases to the small team: a long name with three open tasks, a member with
// neither name nor role, and an address too long for a narrow column. The tests pick members by
// index, so new ones belong at the end.
std::vector<Member> pictureTeam()
{
    std::vector<Member> team = smallTeam();
    team.push_back(memberOf("m5", "dee north print crew", "dee.north@print.example", "delivery", "2025-11-02T08:00:00Z", {1, 2, 3}));
    team.push_back(memberOf("m6", "", "nameless@print.example", "", "2022-02-14T08:00:00Z"));
    team.push_back(memberOf("m7", "Eve Accounts", "eve@print.example", "accounts", "2025-01-15T08:00:00Z", {5}));
    team.push_back(memberOf("m8", "Fay Viewer", "fay.with.a.very.long.address@print.example", "viewer", "2026-01-05T08:00:00Z"));
    return team;
}

// The page behind the parts, in the people pages' background.
class PictureGround final : public QWidget
{
protected:
    // The token is read at each paint, so the ground takes the colour of the look in force at that
    // moment.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), T().slate50()); }
};

class PeopleSnapshotsTest : public PeoplePartTest
{
protected:
    // Runs the body once in light and once in dark. The look lasts as long as the scope object, so
    // the body has to build, show, photograph and pop its widgets before it returns. A failed
    // ASSERT inside the body leaves that body only, and the loop goes on to the next look.
    void forBothLooks(const std::function<void(const QString &look)> &body)
    {
        for (const bool dark : {false, true}) {
            PlatformLookScope look(dark);
            body(dark ? QStringLiteral("dark") : QStringLiteral("light"));
        }
    }

    // Puts the content on a ground of its own and pushes it as a page. The ground is returned, not
    // the content, so that a snapshot includes the background.
    QWidget *page(QWidget *content)
    {
        auto *ground = new PictureGround;
        auto *row = new QHBoxLayout(ground);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // The layout makes the ground the parent of the content, and with no margins or spacing
        // the content fills the page.
        row->addWidget(content, 1);
        (void)fixture.navigator->push(ground, QStringLiteral("/people-picture"));
        // Lets the page be laid out before the caller asks for widths or row positions.
        QCoreApplication::processEvents();
        return ground;
    }
};

TEST_F(PeopleSnapshotsTest, TheTableWithASelectedAndAHoveredRowBesideThePanel)
{
    forBothLooks([this](const QString &look) {
        // The team is built once per look, and its second member, Bo, is both the selected row and
        // the subject of the panel.
        const std::vector<Member> team = pictureTeam();
        auto *content = new QWidget;
        auto *table = new MemberTable({}, ScreenTheme::current());
        auto *panel = new MemberDetailPanel(team[1], signedInAs("admin"), {}, ScreenTheme::current());
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        // The table has the stretch and the panel has none, so the panel keeps its own width and
        // the table takes the rest. The width check below depends on this.
        row->addWidget(table, 1);
        row->addWidget(panel);
        // The rows are ordered by role, so a row number in the table need not be the member's
        // index in the team.
        table->render({.members = team, .sortField = SortField::role, .selected = team[1], .signedIn = signedInAs("admin")});
        QWidget *shown = page(content);
        // The row's position is known only once the page has been shown and laid out, so this has
        // to come after page().
        const QPoint hovered(200, table->visualRect(table->memberModel()->index(4)).center().y());
        // A move without buttons, sent straight to the viewport, makes the row hovered wherever
        // the real pointer is. The event may live on the stack because sendEvent delivers it
        // before returning.
        QMouseEvent move(QEvent::MouseMove, hovered, table->viewport()->mapToGlobal(hovered), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &move);
        // The picture has to show the finished hover state, not a frame on the way to it.
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
        EXPECT_EQ(table->width(), 1280 - MemberDetailPanel::kWidth);
        // The look is part of the name, so the dark picture does not replace the light one.
        EXPECT_FALSE(snapshot(shown, QStringLiteral("people/members_table_panel_") + look).isEmpty());
        // Takes the page away while its look is still in force, before the next pass pushes
        // another.
        fixture.navigator->pop();
    });
}

TEST_F(PeopleSnapshotsTest, TheGridAndTheLoadingRows)
{
    forBothLooks([this](const QString &look) {
        const std::vector<Member> team = pictureTeam();
        auto *grid = new MemberGrid({}, ScreenTheme::current());
        // The selected card is Cy's, whose role is outside the role table.
        grid->render({.members = team, .selected = team[2], .signedIn = signedInAs("admin")});
        QWidget *shown = page(grid);
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*grid));
        EXPECT_FALSE(snapshot(shown, QStringLiteral("people/members_grid_") + look).isEmpty());
        fixture.navigator->pop();

        // The loading rows get a page of their own after the grid's has been popped, so the two
        // are not photographed on top of each other.
        QWidget *loading = page(new LoadingTable(memberLoadingRows(), ScreenTheme::current()));
        EXPECT_FALSE(snapshot(loading, QStringLiteral("people/members_loading_") + look).isEmpty());
        fixture.navigator->pop();
    });
}

// Adds a client with a long name and a colour of its own, and an inactive one with little more
// than a name and an industry.
std::vector<Company> pictureClients()
{
    std::vector<Company> clients = someClients();
    clients.push_back(companyOf("c5", "Evergreen Expo Stands and Exhibition Graphics",
                                {{"email", "events@evergreen.example"}, {"contactName", "Eli Moss"}, {"industry", "Advertising"},
                                 {"color", "#F59E0B"}, {"createdAt", "2026-01-05T08:00:00.000Z"}}));
    clients.push_back(companyOf("c6", "Fern Fabrics", {{"industry", "Fashion"}, {"isActive", false}}));
    return clients;
}

TEST_F(PeopleSnapshotsTest, TheClientsTableWithASelectedInactiveClientBesideThePanel)
{
    forBothLooks([this](const QString &look) {
        const std::vector<Company> clients = pictureClients();
        auto *content = new QWidget;
        auto *table = new ClientTable({}, {}, ScreenTheme::current());
        auto *panel = new ClientDetailPanel(clients[1], {}, ScreenTheme::current());
        auto *row = new QHBoxLayout(content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addWidget(table, 1);
        row->addWidget(panel);
        // The same client is selected in the table and shown in the panel, as on the page with the
        // panel open.
        table->render({.companies = clients, .selected = clients[1]});
        QWidget *shown = page(content);
        // As with the members, the row can be located only after the page has been laid out. Row 3
        // is not the selected client's place in the list, so the hover and the selection can be
        // told apart.
        const QPoint hovered(200, table->visualRect(table->companyModel()->index(3)).center().y());
        QMouseEvent move(QEvent::MouseMove, hovered, table->viewport()->mapToGlobal(hovered), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table->viewport(), &move);
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
        // The window's 1280 less the panel leaves the 960 named below, which puts the panel at
        // 320.
        EXPECT_EQ(table->width(), 1280 - ClientDetailPanel::kWidth);
        // Beside the panel the table is narrow enough to lose the added date but still has room
        // for the industry, so the picture shows a reduced set of columns.
        EXPECT_TRUE(table->columns().industry) << "960 wide";
        EXPECT_FALSE(table->columns().added);
        EXPECT_FALSE(snapshot(shown, QStringLiteral("people/clients_table_panel_") + look).isEmpty());
        fixture.navigator->pop();
    });
}

TEST_F(PeopleSnapshotsTest, TheClientsGridAndLoadingRows)
{
    forBothLooks([this](const QString &look) {
        const std::vector<Company> clients = pictureClients();
        auto *grid = new ClientGrid({}, ScreenTheme::current());
        // No pointer is moved here: the picture is of the selection alone.
        grid->render({.companies = clients, .selected = clients[0]});
        QWidget *shown = page(grid);
        EXPECT_FALSE(snapshot(shown, QStringLiteral("people/clients_grid_") + look).isEmpty());
        fixture.navigator->pop();

        QWidget *loading = page(new LoadingTable(clientLoadingRows(), ScreenTheme::current()));
        EXPECT_FALSE(snapshot(loading, QStringLiteral("people/clients_loading_") + look).isEmpty());
        fixture.navigator->pop();
    });
}

} // namespace
} // namespace oz::test

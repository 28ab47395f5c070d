/*
 * Holds the reachability table against the route table, the homes and the Go menu. Each row names
 * a route, or one view of it, with the ways in and the roles that have them, or a reason why there
 * is no way. reachedBy() walks those ways from a role's home until nothing new turns up, and the
 * tests on what a role can open rest on that set. The last tests compare the Go menu's labels and
 * shortcuts with what each role should see.
 */
#include "core/app_routes/route_reachability.h"

#include "core/app_routes/app_routes.h"
#include "core/app_routes/route_table.h"

#include <QKeySequence>
#include <QSet>

#include <gtest/gtest.h>

namespace oz {
namespace {

using routes::Place;
using routes::Reach;
using routes::WayIn;

// The roles of the organization's members, those the server assigns beside the homes' included.
const QStringList kRoles = {"admin", "design", "production", "production-head", "accounts", "delivery", "member", "viewer"};

// Only the role differs between the users made here, as resolve() is asked for the home of a role.
User memberWithRole(const QString &role)
{
    return User(std::nullopt, QStringLiteral("a@example.com"), QStringLiteral("Alex"), role, QStringLiteral("u1"),
                QStringLiteral("org1"));
}

QString rowName(const Reach &row)
{
    // Names a row in failure messages: route "/a" with view "b" reads "/a (b)", and a row for the
    // whole route is just "/a".
    return row.view.isEmpty() ? row.route : row.route + QStringLiteral(" (") + row.view + QStringLiteral(")");
}

bool hasRoute(const QString &route)
{
    const auto &table = routes::routeTable();
    return std::ranges::any_of(table, [&route](const routes::RouteEntry &entry) { return entry.name == route; });
}

// The routes `role` reaches: its home and the start, then every way whose page it reaches already
// (the menu bar is there from the sign-in on, the shell's parts on the shell's page).
QSet<QString> reachedBy(const QString &role)
{
    // The role's home is there from the start, so the loop has a first page whose controls can
    // open others.
    QSet<QString> reached{AppRoutes::resolve(routes::kHome, memberWithRole(role))};
    // Repeats until a pass adds nothing, because a row may depend on a page that stands further
    // down the table. It ends, since each further pass needs a new route and the table is finite.
    for (bool grew = true; grew;) {
        grew = false;
        for (const Reach &row : routes::routeReachability()) {
            // A row for a view is no route of its own, so it does not make its route count as
            // reached.
            if (!row.view.isEmpty() || reached.contains(row.route))
                continue;
            for (const WayIn &way : row.ways) {
                // The start and the menu bar are open from the beginning. A way by home never
                // opens a route here, because the role's own home is already in the set; other
                // ways need the page they start from.
                const bool open = way.place == Place::start || way.place == Place::menuBar ||
                                  (way.place == Place::home ? false : reached.contains(way.from));
                if (way.roles.contains(role) && open) {
                    reached.insert(row.route);
                    grew = true;
                    break;
                }
            }
        }
    }
    return reached;
}

TEST(RouteReachability, HasARowForEveryRouteOfTheTableAndForNoOther)
{
    // A row that describes only a view does not count, so every route needs one row for itself as
    // a whole.
    for (const routes::RouteEntry &entry : routes::routeTable()) {
        const auto &rows = routes::routeReachability();
        EXPECT_TRUE(std::ranges::any_of(rows, [&entry](const Reach &row) { return row.route == entry.name && row.view.isEmpty(); }))
            << entry.name.toStdString() << " has no row";
    }
    // The other direction: a row, and the page a way starts from, must both name routes of the
    // table, which catches a mistyped or removed name.
    for (const Reach &row : routes::routeReachability()) {
        EXPECT_TRUE(hasRoute(row.route)) << rowName(row).toStdString() << " is no route of the table";
        for (const WayIn &way : row.ways)
            if (!way.from.isEmpty()) {
                EXPECT_TRUE(hasRoute(way.from)) << rowName(row).toStdString() << " is opened from " << way.from.toStdString();
            }
    }
}

TEST(RouteReachability, EveryRowHasAWayInForSomeRoleOrSaysWhyItHasNone)
{
    for (const Reach &row : routes::routeReachability()) {
        // A way that lists no roles does not count as a way in, so such a row still has to give
        // its reason.
        const bool someRole = std::ranges::any_of(row.ways, [](const WayIn &way) { return !way.roles.empty(); });
        // Exactly one of the two has to hold: a row with a usable way must leave the reason empty,
        // and a row without one must fill it.
        if (someRole)
            EXPECT_TRUE(row.unreachedBecause.isEmpty()) << rowName(row).toStdString() << " is reached and says it is not";
        else
            EXPECT_FALSE(row.unreachedBecause.isEmpty()) << rowName(row).toStdString() << " has no way in and says not why";
        for (const WayIn &way : row.ways) {
            // Home is reached without a click; every other way has to name its control.
            EXPECT_FALSE(way.place != Place::home && way.control.isEmpty()) << rowName(row).toStdString() << ": what is clicked?";
            const bool onAPage = way.place != Place::start && way.place != Place::home && way.place != Place::menuBar;
            // Compares two truths, so it fails in both directions: a control on a page without its
            // page, and a start, home or menu bar way that names one.
            EXPECT_EQ(onAPage, !way.from.isEmpty())
                << rowName(row).toStdString() << ": a control of a page names the page, and only such a control";
        }
    }
}

TEST(RouteReachability, TheHomesAreWhereHomeLeadsEachRole)
{
    for (const QString &role : kRoles) {
        const QString home = AppRoutes::resolve(routes::kHome, memberWithRole(role));
        for (const Reach &row : routes::routeReachability())
            for (const WayIn &way : row.ways)
                if (way.place == Place::home) {
                    // Checks both directions: the role is listed at its own home and at no other
                    // route that has a way by home.
                    EXPECT_EQ(way.roles.contains(role), row.route == home) << role.toStdString() << " at " << row.route.toStdString();
                }
    }
}

TEST(RouteReachability, EveryWayStartsOnAPageItsRolesReach)
{
    for (const QString &role : kRoles) {
        // Computed from the home outwards and not from the rows one by one, so two pages that only
        // open each other do not count as reached.
        const QSet<QString> reached = reachedBy(role);
        for (const Reach &row : routes::routeReachability())
            for (const WayIn &way : row.ways)
                if (!way.from.isEmpty() && way.roles.contains(role)) {
                    EXPECT_TRUE(reached.contains(way.from))
                        << role.toStdString() << " is offered " << rowName(row).toStdString() << " on "
                        << way.from.toStdString() << ", which it does not reach";
                }
    }
}

TEST(RouteReachability, TheNewlyOpenedScreensAreReachedByTheirRoles)
{
    // Names single routes that the general tests above would not miss if their rows said they are
    // unreached.
    const QSet<QString> admin = reachedBy(QStringLiteral("admin"));
    for (const QString &route : {routes::kPrintScheduleStages, routes::kInviteMember, routes::kProduction, routes::kDeliveryDashboard,
                                 routes::kDesktopDesignDashboard, routes::kAdmin, routes::kAdminProductionReport,
                                 routes::kAdminProjectReport, routes::kDesktopDesignProjectDetails, routes::kProjectsAddProgress})
        EXPECT_TRUE(admin.contains(route)) << route.toStdString();
    EXPECT_TRUE(reachedBy(QStringLiteral("delivery")).contains(routes::kDeliveryDashboard));
    EXPECT_TRUE(reachedBy(QStringLiteral("production")).contains(routes::kPrintScheduleStages));
    EXPECT_TRUE(reachedBy(QStringLiteral("production-head")).contains(routes::kProduction));
    EXPECT_TRUE(reachedBy(QStringLiteral("design")).contains(routes::kDesktopDesignDashboard));
    // The counterparts: a role must not reach a page that is not meant for it, by any chain of
    // ways.
    EXPECT_FALSE(reachedBy(QStringLiteral("member")).contains(routes::kAdmin));
    EXPECT_FALSE(reachedBy(QStringLiteral("design")).contains(routes::kAdminProductionReport));
}

// Keeps the order of the entries, so the comparisons below check the order of the menu as well as
// its content.
QStringList labels(const QString &role, bool narrow)
{
    QStringList shown;
    for (const routes::GoEntry &entry : routes::goEntries(role, narrow))
        shown.append(entry.label);
    return shown;
}

struct GoCase {
    const char *role;
    bool narrow;
    QStringList labels;
};

// One test for each role and layout. The cases have no names of their own and are numbered by
// position.
class GoMenuByRole : public testing::TestWithParam<GoCase> {};

TEST_P(GoMenuByRole, OffersTheRolesScreens)
{
    EXPECT_EQ(labels(QString::fromLatin1(GetParam().role), GetParam().narrow), GetParam().labels);
}

// The narrow layout takes the first four entries from the admin's ten and leaves six. The case of
// the role does not matter, as "Design" shows, and member and accounts get an empty menu.
INSTANTIATE_TEST_SUITE_P(
    RouteReachability, GoMenuByRole,
    testing::Values(GoCase{"admin", false,
                           {"Inbox", "Planning Chart", "Project Details", "Add Progress", "Admin Dashboard", "Production Dashboard",
                            "Design Board", "Delivery Dashboard", "Production Report", "Project Report"}},
                    // The shell's phone layout has no workspace views of its own to switch.
                    GoCase{"admin", true,
                           {"Admin Dashboard", "Production Dashboard", "Design Board", "Delivery Dashboard", "Production Report",
                            "Project Report"}},
                    GoCase{"design", false, {"Inbox", "Planning Chart", "Project Details", "Add Progress", "Design Board"}},
                    GoCase{"Design", false, {"Inbox", "Planning Chart", "Project Details", "Add Progress", "Design Board"}},
                    GoCase{"production", false, {"Production Dashboard"}},
                    GoCase{"production-head", true, {"Production Dashboard"}},
                    GoCase{"delivery", false, {"Delivery Dashboard"}},
                    GoCase{"member", false, {}},
                    GoCase{"accounts", false, {}}));

TEST(RouteReachability, TheMenuBarsKeysAreEachOneAndReadable)
{
    QSet<QString> seen;
    for (const routes::GoEntry &entry : routes::goEntries(QStringLiteral("admin"), false)) {
        // An empty sequence means that no key could be read from the text.
        EXPECT_FALSE(QKeySequence(entry.shortcut).isEmpty()) << entry.label.toStdString();
        EXPECT_FALSE(seen.contains(entry.shortcut)) << entry.shortcut.toStdString() << " twice";
        seen.insert(entry.shortcut);
    }
    // As many shortcuts as the admin has labels in the wide layout above, the longest menu of
    // those cases. A new entry there has to raise this number.
    EXPECT_EQ(seen.size(), 10);
}

} // namespace
} // namespace oz

// Each role signs in against the loopback server, as a user would, and reaches every screen the
// reachability table opens to it beyond its home by clicks alone: the menu bar's entries, and the
// pages those open on.
#include "tests/app/reachability/app_window_fixture.h"

#include "core/app_routes/route_reachability.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "screens/projects/desktop_projects_screen.h"
#include "screens/projects/project_items_view.h"
#include "screens/projects/project_list_model.h"
#include "screens/projects/project_table.h"
#include "screens/shell/admin_desktop_dashboard_screen.h"
#include "screens/shell/sidebar/admin_sidebar.h"
#include "screens/shell/sidebar/sidebar_row.h"
#include "screens/shell/workspace_switcher.h"
#include "screens/sign_in/login_form_card.h"
#include "screens/sign_in/login_screen.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Builds the body of the login reply. The two raw strings are joined into one JSON object before
// the role replaces %1, so "design" yields "role":"design" while the user and organization stay
// the same for each role.
QByteArray signedInAs(const QString &role)
{
    return QStringLiteral(R"({"token":"t1","user":{"id":"u1","name":"Ada Lovelace","role":"%1","email":"ada@print.example",)"
                          R"("organization":{"id":"org1"},"createdAt":"2024-01-02T03:04:05.000Z"}})")
        .arg(role)
        .toUtf8();
}

// What each entry of the "Go" menu shows.
const std::map<QString, QString> kShownBy = {
    {QStringLiteral("Inbox"), QStringLiteral("inboxView")},
    {QStringLiteral("Planning Chart"), QStringLiteral("desktopProjectOverviewScreen")},
    {QStringLiteral("Project Details"), QStringLiteral("projectDetailsScreen")},
    {QStringLiteral("Add Progress"), QStringLiteral("addProjectProgressScreen")},
    {QStringLiteral("Admin Dashboard"), QStringLiteral("adminDashboardScreen")},
    {QStringLiteral("Production Dashboard"), QStringLiteral("productionDashboardScreen")},
    {QStringLiteral("Design Board"), QStringLiteral("designDashboardScreen")},
    {QStringLiteral("Delivery Dashboard"), QStringLiteral("deliveryDashboardScreen")},
    {QStringLiteral("Production Report"), QStringLiteral("productionReportsScreen")},
    {QStringLiteral("Project Report"), QStringLiteral("projectReportsScreen")},
};

// One run of the test: the role the server reports, and the home that role must land on.
struct Journey {
    const char *role;
    const char *home; // the object name of the role's home
};

// Makes a failing run print its role instead of the struct's bytes.
void PrintTo(const Journey &row, std::ostream *out)
{
    *out << row.role;
}

class RoleJourney : public testing::TestWithParam<Journey>
{
protected:
    // Goes through the login form, so the token and user come from the server's reply and not from
    // the fixture's signIn. The reply is scripted before the form is submitted because it carries
    // the role. An ASSERT in a helper ends the helper alone, so the test checks for the home
    // itself afterwards.
    void signInByHand(const QString &role)
    {
        window.transport.server.route("POST", QStringLiteral("/login"), ScriptedReply::json(200, signedInAs(role)));
        // Where the program opens without a session, and after every sign-out.
        window.open(routes::kLogin);
        auto *login = qobject_cast<LoginScreen *>(window.navigator().currentPage());
        ASSERT_TRUE(login);
        type(*login, "emailField", QStringLiteral("ada@print.example"));
        type(*login, "passwordField", QStringLiteral("secret"));
        QTest::mouseClick(login->form()->findChild<QAbstractButton *>(QStringLiteral("submitButton")), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([] { return CurrentUser::value().has_value(); }));
        // The login screen stays up for its toast before moving on, and the fake clock does not
        // run by itself. It is advanced once the user is set, that is, after the reply has been
        // handled.
        clock.advance(LoginScreen::toastFeedbackDuration);
        // The whole stack is compared, so the login page must be gone and not merely covered by
        // the home.
        ASSERT_TRUE(oz::test::waitUntil([this] { return window.navigator().routeNames() == QStringList{routes::kHome}; }));
    }

    static void type(LoginScreen &login, const char *field, const QString &text)
    {
        auto *edit = login.form()->findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_TRUE(edit);
        // The click gives the field the focus, as a user would, before the keys are sent.
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }

    // Clicks the sidebar's "Projects" and then a project's row: the shell's selected project.
    void chooseProjectInTheShell()
    {
        auto *shell = qobject_cast<AdminDesktopDashboardScreen *>(window.navigator().currentPage());
        ASSERT_TRUE(shell);
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->sidebar()->item(QStringLiteral("Projects")) != nullptr; }));
        QTest::mouseClick(shell->sidebar()->item(QStringLiteral("Projects")), Qt::LeftButton);
        ASSERT_TRUE(window.waitForShown(QStringLiteral("desktopProjectsScreen")));
        auto *projects = qobject_cast<DesktopProjectsScreen *>(shell->workspace()->currentScreen());
        ASSERT_TRUE(projects);
        ProjectItemsView *rows = projects->table()->view();
        // The row has to be in the model first: an invalid index has an empty visualRect, and its
        // centre would not lie on a row.
        ASSERT_TRUE(oz::test::waitUntil([projects] { return projects->model()->indexOf(QStringLiteral("p1")).isValid(); }));
        // Item views take mouse events on their viewport, and visualRect is in the viewport's
        // coordinates, so the click is sent there and not to the view.
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(projects->model()->indexOf(QStringLiteral("p1"))).center());
        ASSERT_TRUE(oz::test::waitUntil([shell] { return shell->workspaceProjectId() == QStringLiteral("p1"); }));
    }

    // Back from a pushed page to the home below, by the mouse's back button.
    void backHome()
    {
        while (window.navigator().depth() > 1) {
            // The depth is noted before each click and must fall before the next one, so a slow
            // page is not clicked twice. If it doesn't fall, the ASSERT leaves the loop, which
            // therefore can't run forever.
            const int depth = window.navigator().depth();
            window.clickBack();
            ASSERT_TRUE(oz::test::waitUntil([this, depth] { return window.navigator().depth() < depth; }));
        }
    }

    // Polls the page on top, read anew each time, for a child with this object name and, if given,
    // a text that starts with `text`. The text is read as a property, so labels and buttons both
    // work. With several matches the last one found is returned, and null when the wait runs out,
    // so callers assert on the result.
    template <typename Widget>
    Widget *waitForChild(const QString &objectName, const QString &text = {})
    {
        Widget *found = nullptr;
        const bool shown = oz::test::waitUntil([&] {
            for (Widget *child : window.navigator().currentPage()->findChildren<Widget *>(objectName))
                if (text.isEmpty() || child->property("text").toString().startsWith(text))
                    found = child;
            return found != nullptr;
        });
        return shown ? found : nullptr;
    }

    // Declared before the window, so the fake clock is in place when the window's members are
    // built and is destroyed after them.
    tk::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
    AppWindowFixture window;
};

TEST_P(RoleJourney, ReachesEveryScreenOfItsRowsByClicks)
{
    const QString role = QString::fromLatin1(GetParam().role);
    signInByHand(role);
    ASSERT_TRUE(window.waitForShown(QString::fromLatin1(GetParam().home)));

    const std::vector<routes::GoEntry> entries = routes::goEntries(role, false);
    // An empty list would let the loop below pass without a single click.
    ASSERT_FALSE(entries.empty());
    for (const routes::GoEntry &entry : entries) {
        SCOPED_TRACE(entry.label.toStdString());
        // The choice is made from the sidebar, which needs the shell on top. That holds because
        // each turn of the loop ends with backHome.
        if (entry.row->projectArgument)
            chooseProjectInTheShell();
        ASSERT_TRUE(window.clickGo(entry.label));
        // The lookup throws for a label that is not in kShownBy, so a new menu entry needs a line
        // there too.
        EXPECT_TRUE(window.waitForShown(kShownBy.at(entry.label))) << "shown: " << window.shownName().toStdString();
        // Does nothing after an entry that switched a workspace view, where the depth is still 1;
        // it matters for entries that pushed a page.
        backHome();
    }

    // The pages those open on: the invitations and the print scheduler.
    if (role == QLatin1String("admin")) {
        ASSERT_TRUE(window.clickGo(QStringLiteral("Admin Dashboard")));
        auto *invites = waitForChild<QLabel>(QStringLiteral("adminSectionLink"), QStringLiteral("Manage Invites"));
        ASSERT_TRUE(invites);
        QTest::mouseClick(invites, Qt::LeftButton);
        EXPECT_TRUE(window.waitForShown(QStringLiteral("inviteMemberScreen")));
        // One step back, not backHome: the next clicks start from the dashboard, which lies
        // between the home and the invitations.
        window.clickBack();
        ASSERT_TRUE(window.waitForShown(QStringLiteral("adminDashboardScreen")));
        auto *fab = waitForChild<QAbstractButton>(QStringLiteral("fabMain"));
        ASSERT_TRUE(fab);
        QTest::mouseClick(fab, Qt::LeftButton);
        // Looked for after the main button has been clicked. The text picks out one shortcut,
        // since the object name is not assumed to be unique.
        auto *schedule = waitForChild<QAbstractButton>(QStringLiteral("fabShortcut"), QStringLiteral("Schedule Print"));
        ASSERT_TRUE(schedule);
        QTest::mouseClick(schedule, Qt::LeftButton);
        EXPECT_TRUE(window.waitForShown(QStringLiteral("schedulePrintJobScreen")));
        backHome();
    }
    // The prefix covers both "production" and "production-head".
    if (role.startsWith(QLatin1String("production"))) {
        ASSERT_TRUE(window.clickGo(QStringLiteral("Production Dashboard")));
        auto *jobs = waitForChild<QWidget>(QStringLiteral("productionPrintJobsCard"));
        ASSERT_TRUE(jobs);
        QTest::mouseClick(jobs, Qt::LeftButton);
        EXPECT_TRUE(window.waitForShown(QStringLiteral("schedulePrintJobScreen")));
        backHome();
    }
}

INSTANTIATE_TEST_SUITE_P(ReachabilityByRole, RoleJourney,
                         testing::Values(Journey{"admin", "adminDesktopShell"}, Journey{"design", "adminDesktopShell"},
                                         Journey{"production", "desktopMaterialListScreen"},
                                         Journey{"production-head", "desktopMaterialListScreen"},
                                         Journey{"delivery", "memberHome"}),
                         [](const testing::TestParamInfo<Journey> &info) {
                             // A hyphen is not allowed in a GoogleTest name, so "production-head"
                             // runs as productionhead, still distinct from production.
                             QString name = QString::fromLatin1(info.param.role);
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

} // namespace
} // namespace oz::test

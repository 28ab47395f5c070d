#pragma once
// The projects workspace on its own over a loopback server: the page pushed on the fixture's
// navigator with the session's container, the realtime clients left unconnected, the host's
// open and pin actions recorded (the pin toggled through the session's pins, as the shell's
// toggle does), and ways to reach its rows, cards and menus as a user does.
#include "core/api/websocket_clients/company_web_socket_client.h"
#include "notifiers/task_event_feed.h"
#include "providers/company_provider.h"
#include "providers/pinned_projects_provider.h"
#include "providers/realtime_client_providers.h"
#include "providers/task_provider.h"
#include "screens/projects/choice_menu.h"
#include "screens/projects/desktop_projects_screen.h"
#include "screens/projects/project_grid.h"
#include "screens/projects/project_table.h"
#include "tests/app/screens/projects/project_fixtures.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/launch.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

inline QCoro::Task<QString> noProjectsToken()
{
    co_return QString();
}

// The shell's toggle as far as the pins go.
inline QCoro::Task<> togglePinned(PinnedProjectsNotifier &pins, QString projectId)
{
    auto toggling = pins.toggle(std::move(projectId));
    co_await std::move(toggling);
}

class ProjectsScreenTest : public testing::Test
{
protected:
    ProjectsScreenTest()
    {
        fixture.transport.storeToken(QStringLiteral("token-1"));
        // The live company list listens to its client from now on: what the client hands over
        // later reaches it.
        (void)fixture.container.read(companyListProvider);
    }

    FakeServer &server() { return fixture.transport.server; }

    DesktopProjectsScreen *open(const std::vector<ProjectSpec> &projects)
    {
        page = new DesktopProjectsScreen(fixture.container.ref(),
                                         {.open = [this](const QString &id) { opened.append(id); },
                                          .pin =
                                              [this](const QString &id) {
                                                  pinned.append(id);
                                                  tk::launch(page, togglePinned(fixture.container.notifier(pinnedProjectsNotifierProvider), id));
                                              }},
                                         ScreenTheme::current());
        (void)fixture.navigator->push(page, QStringLiteral("/projects"));
        page->setProjects(makeProjects(projects));
        QCoreApplication::processEvents();
        return page;
    }

    [[nodiscard]] ProjectItemsView *rows() const { return page->table()->view(); }
    [[nodiscard]] QModelIndex indexOf(const QString &projectId) const { return page->model()->indexOf(projectId); }

    // The menu of the project, opened by a right click on its row or card.
    ChoiceMenu *rightClick(ProjectItemsView *view, const QString &projectId)
    {
        const QPoint at = view->visualRect(indexOf(projectId)).center() + QPoint(-60, 0);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        return page->openMenu();
    }

    static QStringList menuTexts(const ChoiceMenu &menu)
    {
        QStringList texts;
        for (const ChoiceMenuEntry &entry : menu.entries())
            texts.append(entry.isDivider() ? QStringLiteral("---") : entry.label + (entry.enabled ? QString() : QStringLiteral(" (off)")));
        return texts;
    }

    std::shared_ptr<CompanyWebSocketClient> companies =
        std::make_shared<CompanyWebSocketClient>(QStringLiteral("http://127.0.0.1:9"), &noProjectsToken);
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(std::make_shared<TaskEventFeed>()),
                               companyWebSocketClientProvider.overrideWithValue(companies)}};
    DesktopProjectsScreen *page = nullptr;
    QStringList opened;
    QStringList pinned;
};

} // namespace oz::test

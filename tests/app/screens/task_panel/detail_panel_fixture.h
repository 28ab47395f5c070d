#pragma once
// The task detail panel over a loopback server: a page on the fixture's navigator holding one
// panel beside the page's ground, as the shell shows it, the counts, a lane, members and
// projects served, and a user of a given role signed in.
#include "core/api/websocket_clients/message_web_socket_client.h"
#include "core/models/current_user.h"
#include "core/theme/theme_tokens.h"
#include "notifiers/task_event_feed.h"
#include "providers/member_provider.h"
#include "providers/realtime_client_providers.h"
#include "providers/project_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/detail_panel.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/start_print_job_card.h"
#include "tests/app/core/testing/scripted_routes.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/task_panel/requests_to.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

// The page beside the panel: the ground a workspace gives it.
class PanelPage final : public QWidget
{
public:
    PanelPage() { setObjectName(QStringLiteral("panelPage")); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ScreenTheme::current()(colours::kPage)); }
};

inline QCoro::Task<QString> noMessageToken()
{
    co_return QString();
}

// A message client that is never connected: the message window is filled over REST.
inline std::shared_ptr<MessageWebSocketClient> quietMessageClient()
{
    return std::make_shared<MessageWebSocketClient>(QStringLiteral("http://127.0.0.1:9"), &noMessageToken);
}

class DetailPanelTest : public testing::Test
{
protected:
    DetailPanelTest() : DetailPanelTest(quietMessageClient()) {}
    // The panel's message window hears live messages through `messages`.
    explicit DetailPanelTest(std::shared_ptr<MessageWebSocketClient> messages) : messageClient(std::move(messages))
    {
        server().route("GET", QStringLiteral("/tasks/v2/counts"), ScriptedReply::json(200, "{}"));
        server().route("GET", QStringLiteral("/tasks/v2/cached"), [this](const RecordedRequest &) { return laneReply; });
        server().route("GET", QStringLiteral("/projects"),
                       ScriptedReply::json(200, R"([{"id":"p1","name":"Shop front","status":"Pending","priority":0,"color":"#2563EB",)"
                                                R"("createdAt":"2026-02-01T09:00:00Z","dateStarted":"2026-02-01T09:00:00Z","tasksCount":1}])"));
        server().route("GET", QStringLiteral("/organizations/members"),
                       ScriptedReply::json(200, R"({"members":[{"id":"m1","name":"Ada Stone","role":"admin","color":"#7C3AED",)"
                                                R"("createdAt":"2024-03-01T08:00:00.000Z"}]})"));
        fixture.transport.storeToken(QStringLiteral("token-1"));
        signIn("admin");
        // The page under the panels' pages: a navigator never pops its last page.
        fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }

    FakeServer &server() { return fixture.transport.server; }

    static void signIn(const char *role)
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("ada@print.example"), QStringLiteral("Ada Stone"), QString::fromLatin1(role),
                              QStringLiteral("u1")));
    }

    // Loads the default cache's pending lane (tasks of `laneReply`) and the lists the panel reads.
    void loadLists()
    {
        waitForTask(fixture.container.notifier(taskCacheProvider(TaskFilter{})).loadPage(0, TaskStatus::pending));
        waitForTask(fixture.container.notifier(projectNotifierProvider).load());
        (void)waitForTask(fixture.container.notifier(memberNotifierProvider).members());
        const MemberState &members = fixture.container.read(memberNotifierProvider);
        EXPECT_EQ(members.members.size(), 1u) << members.error.value_or(QString()).toStdString();
    }

    [[nodiscard]] TaskRow cached(int id)
    {
        return fixture.container.read(taskCacheProvider(TaskFilter{})).getLocalTask(id);
    }

    // Shows a panel of the task on a page, in a window of `width`.
    DetailPanel *open(const TaskRow &task, int width = 1280, int height = 720, DetailPanel::Host host = {})
    {
        fixture.window.resize(width, height);
        EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width; }, 2000));
        auto *page = new PanelPage;
        auto *row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        panel = new DetailPanel(fixture.container.ref(), task, std::move(host));
        if (width > 700) {
            row->addStretch(1);
            panel->setFixedWidth(DetailPanel::kWidth);
        }
        row->addWidget(panel);
        fixture.navigator->push(page, QStringLiteral("/panel"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return panel->isVisible(); }, 2000));
        QCoreApplication::processEvents();
        return panel;
    }
    // The top page goes; a panel's page takes the panel with it, which then follows its task no
    // longer, so the next panel of the same task starts from the copy it is given.
    void close()
    {
        fixture.navigator->pop();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        panel = nullptr;
    }

    [[nodiscard]] QList<RecordedRequest> requestsTo(const QByteArray &method, const QString &path) const
    {
        return oz::test::requestsTo(fixture.transport.server, method, path);
    }

    std::shared_ptr<TaskEventFeed> feed = std::make_shared<TaskEventFeed>();
    std::shared_ptr<MessageWebSocketClient> messageClient;
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(feed), messageWebSocketClientProvider.overrideWithValue(messageClient)}};
    // Replies a test changes between requests.
    ScriptedRoutes routes{fixture.transport.server};
    ScriptedReply laneReply = ScriptedReply::json(200, tasksReply(7, 2));
    DetailPanel *panel = nullptr;
};

// The overview's start print job card while the overview shows it; none while it is hidden.
inline StartPrintJobCard *shownStartCard(const OverviewTab *overview)
{
    auto *card = overview->findChild<StartPrintJobCard *>();
    return card && card->isVisibleTo(overview) ? card : nullptr;
}

inline TaskRow taskRowOf(const tk::Json &json)
{
    return makeTaskRow(Task::fromJson(json));
}

} // namespace oz::test

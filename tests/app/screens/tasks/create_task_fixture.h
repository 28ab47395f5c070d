#pragma once
// The task creation form over a loopback server: two projects held by the project holder, the
// quote catalog served by the books' procedures as each test scripts it, a signed-in user of
// the test's role, a fake clock, and every toast it showed. The form is pushed on the
// fixture's navigator with an onDone that counts, or opened by its route.
#include "components/toast/toast_manager.h"
#include "core/args/create_task_args.h"
#include "core/args/route_names.h"
#include "core/models/current_user.h"
#include "core/models/project.h"
#include "notifiers/task_event_feed.h"
#include "providers/auto_quote_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "screens/tasks/create_task/design_create_task_screen.h"
#include "screens/tasks/create_task/form_menu.h"
#include "screens/tasks/create_task/form_picker.h"
#include "screens/tasks/create_task/name_field.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace oz::test {

inline const QString kCreateP1Path = QStringLiteral("/projects/p1/tasks");

inline tk::Json createTaskProjectJson(const std::string &id, const std::string &name, const std::string &colour)
{
    return {{"id", id},        {"name", name},  {"status", "Pending"}, {"priority", 0}, {"color", colour},
            {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"}, {"tasksCount", 0}};
}

// Two products with categories, one without, in an order the form must change.
inline const char *kCatalogProducts = R"({"result":[
    {"id":"sp3","code":"MISC","name":"Odd job"},
    {"id":"sp1","code":"BAN","name":"Banner","category":"Print","params":[
        {"code":"w","label":"Width","required":true},{"code":"h","label":"Height","required":true},
        {"code":"note","label":"Note","type":"text"}]},
    {"id":"sp2","code":"ZNC","name":"Plate","category":"Zinc","params":[{"code":"w","label":"Width"}]},
    {"id":"sp4","code":"ACR","name":"Acrylic","category":"Print"}]})";

// Types text into a widget key by key. The test keyboard maps only ASCII to keys; any other
// character arrives as the text of an unnamed key, as an input method's would.
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(widget, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

class CreateTaskTest : public testing::Test
{
protected:
    CreateTaskTest()
    {
        fixture.transport.storeToken(QStringLiteral("tok"));
        serveCatalog(ScriptedReply::json(200, kCatalogProducts));
        ProjectNotifier &projects = fixture.container.notifier(projectNotifierProvider);
        projects.loadProjectToMemory(Project::fromJson(tk::JsonNode(createTaskProjectJson("p1", "Shop front", "#10B981"))));
        projects.loadProjectToMemory(Project::fromJson(tk::JsonNode(createTaskProjectJson("p2", "Fleet wraps", "#8B5CF6"))));
        signIn(QStringLiteral("admin"));
        QObject::connect(&ToastManager::instance(), &ToastManager::currentChanged, &fixture.window, [this] {
            const std::optional<ToastData> &shown = ToastManager::instance().current();
            if (shown && (toasts.empty() || toasts.back().id != shown->id))
                toasts.push_back(*shown);
        });
    }

    FakeServer &server() { return fixture.transport.server; }

    void signIn(const QString &role)
    {
        CurrentUser::set(User(std::nullopt, QStringLiteral("ann@shop.test"), QStringLiteral("Ann"), role, QStringLiteral("u1")));
    }

    // The products' reply; the two other procedures answer at once.
    // The server answers the catalog with whatever the test last chose; its first route wins, so the
    // route reads the choice when asked.
    void serveCatalog(ScriptedReply products)
    {
        const bool first = !catalogProducts;
        catalogProducts = std::move(products);
        if (!first)
            return;
        server().route("POST", QStringLiteral("/accounting/rpc/catalog.products"),
                       [this](const RecordedRequest &) { return *catalogProducts; });
        server().route("POST", QStringLiteral("/accounting/rpc/catalog.optionGroups"), ScriptedReply::json(200, R"({"result":[]})"));
        server().route("POST", QStringLiteral("/accounting/rpc/settings.load"), ScriptedReply::json(200, R"({"result":{}})"));
    }

    DesignCreateTaskScreen *open(std::optional<QString> projectId = std::nullopt, int width = 1280, int height = 800)
    {
        fixture.window.resize(width, height);
        page = new DesignCreateTaskScreen(fixture.container.ref(), std::move(projectId), [this] { ++dones; });
        (void)fixture.navigator->push(page, QStringLiteral("/create"));
        activate();
        return page;
    }

    // Opens the form as the route does, for the project given.
    DesignCreateTaskScreen *openRoute(const QString &projectId, int width = 1280, int height = 800)
    {
        fixture.window.resize(width, height);
        (void)fixture.navigator->pushNamed(routes::kDesktopDesignCreateTask, CreateTaskArgs{projectId});
        QCoreApplication::processEvents();
        page = qobject_cast<DesignCreateTaskScreen *>(fixture.navigator->currentPage());
        activate();
        return page;
    }

    // Focus moves only in the active window.
    void activate()
    {
        fixture.window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fixture.window));
        QCoreApplication::processEvents();
    }

    void typeName(const QString &text) const
    {
        nameInput()->setFocus();
        typeText(nameInput(), text);
    }

    // Chooses a menu entry of a desktop picker as a user does: a click on the box, then on the row.
    static bool chooseInMenu(FormPicker *picker, const QString &text)
    {
        QTest::mouseClick(picker->box(), Qt::LeftButton);
        FormMenu *menu = picker->menu();
        if (!menu)
            return false;
        const int row = int(menu->texts().indexOf(text));
        if (row < 0)
            return false;
        menu->choose(row);
        return true;
    }

    int createPosts() const
    {
        return int(std::ranges::count_if(fixture.transport.server.requests(),
                                         [](const RecordedRequest &r) { return r.method == "POST" && r.path.endsWith("/tasks"); }));
    }

    [[nodiscard]] tk::Json lastCreateBody() const
    {
        for (qsizetype i = fixture.transport.server.requests().size() - 1; i >= 0; --i) {
            const RecordedRequest &request = fixture.transport.server.requests().at(i);
            if (request.method == "POST" && request.path.endsWith("/tasks"))
                return tk::Json::parse(request.body.toStdString());
        }
        return {};
    }

    std::optional<ScriptedReply> catalogProducts;

    [[nodiscard]] bool waitForCatalog()
    {
        return oz::test::waitUntil([this] { return fixture.container.read(quoteCatalogProvider).value() != nullptr; });
    }
    // The form for project p1, once its catalog has come and the quote fields show.
    [[nodiscard]] bool openQuoting()
    {
        open(QStringLiteral("p1"));
        return waitForCatalog() && oz::test::waitUntil([this] { return showsQuoteFields(); });
    }

    // Made first, gone last: the toasts' timers run on it.
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 30))};
    ScreenFlowFixture fixture{{taskEventFeedProvider.overrideWithValue(std::make_shared<TaskEventFeed>())}};
    // The task's name as the form shows it.
    [[nodiscard]] NameInput *nameInput() const { return page->findChild<NameInput *>(); }
    // Whether the quote's fields show among the form's sections.
    [[nodiscard]] bool showsQuoteFields() const { return isShown(page, "quoteFields"); }

    DesignCreateTaskScreen *page = nullptr;
    int dones = 0;
    std::vector<ToastData> toasts;
};

} // namespace oz::test

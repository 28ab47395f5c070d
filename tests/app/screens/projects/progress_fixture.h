#pragma once
// The progress pages over a loopback server: a project held by the project holder, its
// timeline as the server sends it (the last change always newer than the project's, so every
// opening fetches it), the tasks the task holder loads, and the pages opened by their routes.
#include "core/args/add_project_progress_args.h"
#include "core/args/project_args.h"
#include "core/args/route_names.h"
#include "providers/progress_log_provider.h"
#include "providers/project_provider.h"
#include "providers/task_provider.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/support/snapshot.h"

#include <QListView>

namespace oz::test {

struct LogSpec {
    std::string id;
    std::string status = "design";
    std::string issue = "none";
    bool isCompleted = false;
    std::optional<std::string> description;
    std::optional<std::string> dueDate;
    std::string projectId = "p1";
};

inline tk::Json logJson(const LogSpec &spec)
{
    tk::Json json{{"id", spec.id},          {"project", {{"id", spec.projectId}}}, {"status", spec.status},
                  {"issue", spec.issue},    {"startDate", "2026-02-01T09:00:00.000"}, {"isCompleted", spec.isCompleted},
                  {"completedAt", nullptr}, {"description", nullptr},              {"dueDate", nullptr}, {"tasks", tk::Json::array()}};
    if (spec.description)
        json["description"] = *spec.description;
    if (spec.dueDate)
        json["dueDate"] = *spec.dueDate;
    return json;
}

inline ProgressLog makeLog(const LogSpec &spec)
{
    return ProgressLog::fromJson(tk::JsonNode(logJson(spec)));
}

inline std::vector<ProgressLog> makeLogs(const std::vector<LogSpec> &specs)
{
    std::vector<ProgressLog> logs;
    for (const LogSpec &spec : specs)
        logs.push_back(makeLog(spec));
    return logs;
}

// A task of the project, filed under `logs`, done when `done`.
inline tk::Json jobJson(int id, const std::string &name, const std::vector<std::string> &logs, const std::string &status = "designing",
                        bool done = false, const std::string &projectId = "p1")
{
    tk::Json ids = tk::Json::array();
    for (const std::string &log : logs)
        ids.push_back({{"id", log}});
    tk::Json task = withFields(taskJson(id, status, projectId), {{"name", name}, {"progressLogs", ids}});
    if (done)
        task["dateCompleted"] = "2026-02-10T10:00:00.000";
    return task;
}

class ProgressPagesTest : public ProjectsScreenTest
{
protected:
    void holdProject(const ProjectSpec &spec) { fixture.container.notifier(projectNotifierProvider).loadProjectToMemory(*makeProject(spec)); }

    // The server's timeline of p1.
    void serveTimeline(const std::vector<LogSpec> &logs, const std::string &projectId = "p1")
    {
        const QString base = QStringLiteral("/projects/%1/progressLogs").arg(QString::fromStdString(projectId));
        server().route("GET", base + QStringLiteral("/last-modified"), ScriptedReply::json(200, bodyOf({{"lastModifiedAt", "2099-01-01T00:00:00.000Z"}})));
        tk::Json list = tk::Json::array();
        for (const LogSpec &log : logs)
            list.push_back(logJson(log));
        server().route("GET", base, ScriptedReply::json(200, bodyOf(list)));
    }

    void loadTasks(const tk::Json &tasks)
    {
        server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tasks)));
        waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    }

    // Every picture at the desktop size and the phone width, in both looks switched while shown,
    // under snapshots/`folder`; each size opens its pages afresh and closes them after.
    template<typename Open, typename Shoot>
    void atEachSizeAndLook(const QString &folder, const QString &name, Open open, Shoot shoot)
    {
        for (const QSize size : {QSize(1280, 720), QSize(390, 844)}) {
            fixture.window.resize(size);
            open();
            QCoreApplication::processEvents();
            for (const bool dark : {false, true}) {
                const PlatformLookScope look(dark);
                QCoreApplication::processEvents();
                shoot(QStringLiteral("%1/%2_%3_%4").arg(folder, name).arg(size.width()).arg(dark ? "dark" : "light"));
            }
            while (fixture.navigator->depth() > 1)
                fixture.navigator->pop();
            QCoreApplication::processEvents();
        }
    }

    void shoot(const QString &path) { EXPECT_FALSE(snapshot(&fixture.window, path).isEmpty()); }

    template<typename Page>
    Page *openRoute(const QString &name, const std::any &args)
    {
        (void)fixture.navigator->pushNamed(name, args);
        QCoreApplication::processEvents();
        return qobject_cast<Page *>(fixture.navigator->currentPage());
    }
};

} // namespace oz::test

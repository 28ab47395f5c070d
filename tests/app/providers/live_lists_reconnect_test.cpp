// The session's live lists over the real socket.io peer: what changed on the server while the
// sockets were away (a lost connection, or a namespace the server ended) is shown once they are
// back, as each list loads again what it shows.
#include "notifiers/company_list_notifier.h"
#include "notifiers/member_list_notifier.h"
#include "notifiers/message_notifier.h"
#include "notifiers/project_notifier.h"
#include "notifiers/task_cache_notifier.h"
#include "notifiers/task_notifier.h"
#include "providers/company_provider.h"
#include "providers/member_list_provider.h"
#include "providers/message_provider.h"
#include "providers/project_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"

#include "tests/app/core/testing/task_json.h"
#include "tests/app/providers/session_clients.h"
#include "tests/support/wait_for.h"

#include <toolkit/state/provider_container.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>
#include <string>

namespace oz::test {
namespace {

// Projects have no namespace of their own here: they come over HTTP, yet must be loaded again as
// well.
const QStringList kNamespaces{"/tasks", "/companies", "/members", "/messages"};

tk::Json projectOf(const std::string &id)
{
    return {{"id", id},           {"name", "Shop front " + id}, {"status", "Pending"},      {"priority", 0},
            {"color", "#2563EB"}, {"createdAt", "2026-02-01T09:00:00Z"}, {"dateStarted", "2026-02-01T09:00:00Z"},
            {"tasksCount", 1}};
}

// Builds a message on task 1 whose text follows its id: 31 gives "m31".
tk::Json messageOf(int id)
{
    return {{"id", id}, {"message", "m" + std::to_string(id)}, {"date", "2024-03-01T08:00:00.000Z"},
            {"user", {{"id", "u9"}, {"name", "Bo"}}}, {"taskId", 1}};
}

tk::Json memberOf(const char *id, const char *name)
{
    return {{"id", id}, {"name", name}, {"role", "member"}, {"createdAt", "2024-03-01T08:00:00.000Z"}};
}

tk::Json companyOf(const char *id, const char *name)
{
    return {{"id", id}, {"name", name}, {"description", ""}, {"createdAt", "2024-03-01T08:00:00.000Z"}};
}

// What the server holds; the test changes it while the sockets are away.
struct ServerData {
    std::map<std::string, tk::Json> lanes; // by stage name
    tk::Json counts;
    tk::Json projects;
    // Starts empty and is left out of beforeTheDrop, so nothing newer than message 31 exists until
    // the data is swapped.
    tk::Json newerMessages = tk::Json::array();
    tk::Json members;
    tk::Json companies;
    tk::Json tasks;
};

// The completed lane is listed although it is empty, because the route looks stages up with at(),
// which throws for a missing key.
ServerData beforeTheDrop()
{
    return {.lanes = {{"designing", tk::Json::array({taskJson(1, "designing")})}, {"completed", tk::Json::array()}},
            .counts = {{"designing", {{"p1", 1}}}},
            .projects = tk::Json::array({projectOf("p1")}),
            .members = tk::Json::array({memberOf("m1", "Ada")}),
            .companies = tk::Json::array({companyOf("c1", "Acme")}),
            .tasks = tk::Json::array({taskJson(1, "designing")})};
}

// The task moved to completed, a project, a message, a member and a company added.
ServerData changedMeanwhile()
{
    // Each part differs from beforeTheDrop in something the final check looks at; the count of
    // completed tasks for p1, for one, goes from absent to 1.
    return {.lanes = {{"designing", tk::Json::array()}, {"completed", tk::Json::array({taskJson(1, "completed")})}},
            .counts = {{"completed", {{"p1", 1}}}},
            .projects = tk::Json::array({projectOf("p1"), projectOf("p2")}),
            .newerMessages = tk::Json::array({messageOf(32)}),
            .members = tk::Json::array({memberOf("m1", "Ada"), memberOf("m2", "Bo")}),
            .companies = tk::Json::array({companyOf("c1", "Acme"), companyOf("c2", "Signal Signs")}),
            .tasks = tk::Json::array({taskJson(1, "completed")})};
}

struct AwayCase {
    const char *name;
    // Takes one namespace's clients off the server and returns whether the peer managed it.
    std::function<bool(SocketIoPeer &, const QString &nsp)> sendAway;
};

class LiveListsAfterReconnect : public SessionClients, public testing::WithParamInterface<AwayCase>
{
protected:
    void SetUp() override
    {
        SessionClients::SetUp();
        // The handlers read the data member when a request comes in, so assigning new data changes
        // the next replies without setting the routes again.
        transport.server.route("GET", QStringLiteral("/tasks/v2/cached"), [this](const RecordedRequest &request) {
            // Takes the text after "status=" up to the next "&": "status=designing&page=0" gives
            // "designing".
            const QString stage = request.query.section(QStringLiteral("status="), 1).section('&', 0, 0);
            return ScriptedReply::json(200, bodyOf({{"tasks", data.lanes.at(stage.toStdString())}}));
        });
        transport.server.route("GET", QStringLiteral("/tasks/v2/counts"),
                               [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(data.counts)); });
        transport.server.route("GET", QStringLiteral("/projects"),
                               [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(data.projects)); });
        // A fixed reply that never contains message 32. That one can be had only from the
        // /messages route below, so holding it proves that newer messages were fetched.
        transport.server.route("GET", QStringLiteral("/messages/recent"), ScriptedReply::json(200, bodyOf(tk::Json::array({messageOf(31), messageOf(30)}))));
        transport.server.route("GET", QStringLiteral("/messages"),
                               [this](const RecordedRequest &) { return ScriptedReply::json(200, bodyOf(data.newerMessages)); });
    }

    // Answers the n-th request for a socket list with the server's list.
    [[nodiscard]] bool answerList(const char *nsp, const char *event, const char *key, const tk::Json &list, int nth)
    {
        const auto asked = [&](const tk::Json &record) {
            return SocketIoPeer::recordOf("event", {{"nsp", nsp}, {"event", event}})(record);
        };
        // The count runs from the start of the test across reconnects, so nth 2 means the list was
        // asked for once more after the first answer. Replying without this wait would fill the
        // list even if nobody had asked again.
        if (!waitUntil([&] { return peer.count(asked) >= nth; }, 10000))
            return false;
        // The reply goes out under the same event name as the request.
        return peer.emitEvent(QString::fromLatin1(nsp), QString::fromLatin1(event), tk::Json::array({{{key, list}}}));
    }

    // Stops at the first list that is not asked for in time, so a failure can leave the later ones
    // unanswered.
    [[nodiscard]] bool answerLists(int nth)
    {
        return answerList("/members", "members:list", "members", data.members, nth)
               && answerList("/companies", "companies:list", "companies", data.companies, nth)
               && answerList("/tasks", "tasks:list", "tasks", data.tasks, nth);
    }

    // GoogleTest builds a new fixture for each case, so both cases start from the state before the
    // drop.
    ServerData data = beforeTheDrop();
};

// A null lane gives no ids, so a lane that is missing and one that is empty look the same to the
// checks.
std::vector<int> idsIn(const TaskLane *lane)
{
    std::vector<int> ids;
    for (std::size_t i = 0; lane && i < lane->size(); ++i)
        ids.push_back(lane->at(i)->id());
    return ids;
}

TEST_P(LiveListsAfterReconnect, EveryLiveListShowsWhatChangedWhileTheSocketWasAway)
{
    tk::ProviderContainer session;
    // The notifiers are taken before the wait for the connections, since reading a provider is
    // what brings up its client.
    TaskCacheNotifier &cache = session.notifier(taskCacheProvider(TaskFilter{}));
    ProjectNotifier &projects = session.notifier(projectNotifierProvider);
    MessageNotifier &messages = session.notifier(messageNotifierProvider);
    MemberListNotifier &members = session.notifier(memberListProvider);
    CompanyListNotifier &companies = session.notifier(companyListProvider);
    TaskNotifier &tasks = session.notifier(taskNotifierProvider);
    // Returns a copy of the lanes. A pointer found in it lasts until the end of the full
    // expression, so it is turned into ids within that same expression.
    const auto lanes = [&] { return session.read(taskCacheProvider(TaskFilter{})).cachedTasks; };
    for (const QString &nsp : kNamespaces)
        ASSERT_TRUE(serverSaysConnected(nsp.toLatin1().constData())) << nsp.toStdString();

    waitForTask(cache.loadPage(0, TaskStatus::designing));
    // This lane is empty now, but it has to be loaded so that it counts as shown and is fetched
    // again later.
    waitForTask(cache.loadPage(0, TaskStatus::completed));
    waitForTask(projects.load());
    // The task is given last message 31, the newest one that /messages/recent returns, so the
    // discussion opens up to date.
    const Task discussed = Task::fromJson(tk::JsonNode(withFields(taskJson(1, "designing"), {{"lastMessageId", 31}})));
    waitForTask(messages.openDiscussion(discussed.id(), discussed.lastMessageId));
    members.loadMembers();
    companies.loadCompanies();
    tasks.loadTasks(tk::Json::object());
    // First round: these answer the three load calls just above.
    ASSERT_TRUE(answerLists(1));
    ASSERT_TRUE(waitUntil([&] { return session.read(taskNotifierProvider).tasks.size() == 1; }, 10000));
    ASSERT_EQ(idsIn(lanes().find(TaskStatus::designing)), std::vector<int>{1});

    for (const QString &nsp : kNamespaces)
        ASSERT_TRUE(GetParam().sendAway(peer, nsp));
    // Swapped after the sockets were sent away and with no event sent about it, so the lists can
    // learn of the changes only by loading again.
    data = changedMeanwhile();
    // The test makes no load call between the two rounds, so these second requests have to come
    // from the lists themselves.
    ASSERT_TRUE(answerLists(2));

    // One condition covers every list because the reloads arrive over separate sockets and HTTP
    // replies, in no fixed order. Waiting for one list would say nothing about the others.
    const auto current = [&] {
        // The row may be empty while the task is not listed, which is why it is tested before its
        // status is read.
        const TaskRow listed = session.read(taskNotifierProvider).taskById(1);
        return idsIn(lanes().find(TaskStatus::designing)).empty()
               && idsIn(lanes().find(TaskStatus::completed)) == std::vector<int>{1}
               && session.read(taskCacheProvider(TaskFilter{})).countOf(TaskStatus::completed, QStringLiteral("p1")) == 1
               && session.read(projectNotifierProvider).projects.size() == 2
               && session.read(messageNotifierProvider).holds(32) && session.read(memberListProvider).members.size() == 2
               && session.read(companyListProvider).companies.size() == 2
               && listed && listed->status() == TaskStatus::completed;
    };
    EXPECT_TRUE(waitUntil(current, 10000)) << "a list still shows what it showed before the socket went away";
    // Two connections per namespace are the first one and one return; a higher number would mean a
    // client connected more often than needed.
    for (const QString &nsp : kNamespaces)
        EXPECT_EQ(peer.count(SocketIoPeer::recordOf("connection", {{"nsp", nsp.toStdString()}})), 2) << nsp.toStdString();
}

// The case names use underscores because GoogleTest accepts only letters, digits and underscores
// in a generated test name.
INSTANTIATE_TEST_SUITE_P(
    Providers, LiveListsAfterReconnect,
    testing::Values(AwayCase{"connection_lost", [](SocketIoPeer &peer, const QString &nsp) { return peer.dropConnections(nsp); }},
                    AwayCase{"server_ended_the_namespace",
                             [](SocketIoPeer &peer, const QString &nsp) { return peer.disconnectClients(nsp); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test

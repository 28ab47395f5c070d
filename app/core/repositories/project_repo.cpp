/*
 * Reads and changes projects over REST, and also creates tasks and fetches the project report. The
 * list goes through decodeReply and projectRows, which turn each project into a row; the other
 * replies are parsed on the spot with replyJson. Two orders of checking exist: fetchProjects,
 * projectById and createProject insist on JSON even for a refused request, while the rest look at
 * the status first. Most refusals go through failWithText with the body attached; deleting and the
 * report throw a GeneralError.
 */
#include "core/repositories/project_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/api_requests.h"
#include "core/repositories/general_error.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "utils/exception_text.h"

#include <QDebug>

#include <stdexcept>

namespace oz {
namespace {

// Encodes the id but not the suffix, which must start with its own slash: "a/b" with "/tasks"
// gives "/projects/a%2Fb/tasks".
QString projectPath(const QString &projectId, const char *suffix = "")
{
    return QStringLiteral("/projects/") + pathSegment(projectId) + QLatin1String(suffix);
}

// Reads the parsed reply in place: a decoder taking a tk::Json would be handed the whole reply
// copied into a tree, and each project written out and read again from it.
std::vector<ProjectRow> projectRows(const tk::JsonNode &json)
{
    // Without this check an object such as {"message": "..."} would have its size and entries read
    // as if they were projects.
    if (!json.isList())
        throw DecodeError("Project list", "body", "is not a list");
    std::vector<ProjectRow> rows;
    rows.reserve(json.size());
    // One entry that cannot be read fails the whole list; no project is skipped silently.
    for (const tk::JsonNode entry : json)
        rows.push_back(makeProjectRow(Project::fromJson(entry)));
    return rows;
}

} // namespace

QCoro::Task<std::vector<ProjectRow>> ProjectRepo::fetchProjects() const
{
    auto request = apiGet(QStringLiteral("/projects"));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200) {
        (void)replyJson(response.body); // a body that is not JSON fails with the reader's error, whatever its status
        failWithText(QStringLiteral("Failed to fetch projects: ") + response.body);
    }
    auto decoding = decodeReply(response.body, "Reply", &projectRows);
    co_return co_await decoding;
}

QCoro::Task<Project> ProjectRepo::projectById(QString projectId) const
{
    auto request = apiGet(projectPath(projectId));
    const HttpResponse response = co_await request;
    // Parsed before the status is looked at, so a reply that is not JSON, such as an HTML error
    // page, fails with the reader's error and its status is never reported.
    const tk::Json reply = replyJson(response.body);
    if (response.statusCode != 200)
        failWithText(QStringLiteral("Failed to fetch projects: ") + response.body);
    co_return Project::fromJson(reply);
}

QCoro::Task<QString> ProjectRepo::createProject(Project project) const
{
    auto request = apiPost(QStringLiteral("/projects"), project.toJson());
    const HttpResponse response = co_await request;
    const tk::Json reply = replyJson(response.body);
    qInfo().noquote() << "create project response: " + QString::number(response.statusCode);
    // The text holds the body twice, once as received and once as parsed and written out again.
    // The second is possible because the reply was already parsed above.
    if (response.statusCode != 201)
        failWithText(QStringLiteral("Failed to create project: ") + response.body + QStringLiteral("\nbody: ")
                     + QString::fromStdString(reply.dump()));
    // Only the new id is read from the reply, and it must be a string; createTask expects a number
    // under "taskId" instead.
    co_return JsonReader(reply, "Created project").required<QString>("id");
}

QCoro::Task<int> ProjectRepo::createTask(QString projectId, Task task) const
{
    auto request = apiPost(projectPath(projectId, "/tasks"), task.toCreateJson());
    const HttpResponse response = co_await request;
    qInfo().noquote() << "called create task status: " + QString::number(response.statusCode);
    // Checked before parsing, so a refusal in plain text still reports its status and body.
    if (response.statusCode != 201)
        failWithText(QStringLiteral("Failed to create Task, STATUS ") + QString::number(response.statusCode) + QStringLiteral(": ")
                     + response.body);
    const tk::Json reply = replyJson(response.body);
    co_return JsonReader(reply, "Created task").required<int>("taskId");
}

QCoro::Task<> ProjectRepo::deleteProject(QString projectId) const
{
    auto request = ApiClient::http().deleteRequest(projectPath(projectId));
    const HttpResponse response = co_await request;
    // Only 200 counts as deleted. The error text is fixed, so the status and body are dropped.
    if (response.statusCode != 200)
        throw GeneralError(QString::fromLatin1(kDeleteFailed));
}

QCoro::Task<Project> ProjectRepo::updateClients(QString projectId, std::vector<QString> clientIds) const
{
    // Sends the ids under the single key "clients" and nothing else of the project; the reply is
    // the full project, which is decoded and returned.
    auto request = ApiClient::http().put(projectPath(projectId, "/clients"), JsonWriter().add("clients", clientIds).take());
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWithText(QStringLiteral("Failed to update project clients: ") + response.body);
    const tk::Json reply = replyJson(response.body);
    co_return Project::fromJson(reply);
}

QCoro::Task<ProjectReportDetails> ProjectRepo::fetchProductionReport(Period period) const
{
    auto request = apiGet(QStringLiteral("/reports/projects?for=") + nameText(period));
    const HttpResponse response = co_await request;
    // The body is quoted without being parsed, so this message appears whether or not the server
    // answered in JSON.
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Failed to fetch project report, body: ") + response.body);
    const tk::Json reply = replyJson(response.body);
    co_return ProjectReportDetails::fromJson(reply);
}

} // namespace oz

/*
 * Turns task operations into HTTP requests, and their replies into rows, counts or errors. Reads
 * hand a 200 body to decodeReply with one of the decoders at the top; writes build a JSON body,
 * send it and check the status. A failed read of tasks puts the raw body in a GeneralError,
 * whereas a failed edit passes the server's "message", or a fixed text, to failWithText. Coroutine
 * parameters are taken by value, because a reference could dangle while the request is awaited.
 */
#include "core/repositories/task_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/api_requests.h"
#include "core/repositories/general_error.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "utils/exception_text.h"

#include <QDebug>

#include <memory>
#include <stdexcept>

namespace oz {
namespace {

QString taskPath(int taskId, const char *suffix = "")
{
    return QStringLiteral("/tasks/") + QString::number(taskId) + QLatin1String(suffix);
}

// The decoders read the parsed reply in place: one taking a tk::Json would be handed the whole
// reply copied into a tree, and each task written out and read again from it.
TaskRow rowFromJson(const tk::JsonNode &json)
{
    // Built where the row keeps it, not built and then moved there.
    const auto decode = &Task::fromJson;
    return std::make_shared<const Task>(DecodedInPlace<decltype(decode)>{decode, json});
}

std::vector<TaskRow> rowsOfArray(const tk::JsonNode &json)
{
    if (!json.isList())
        throw DecodeError("Task list", "body", "is not a list");
    std::vector<TaskRow> rows;
    rows.reserve(json.size());
    // Counts the finished entries, so when decoding throws it is the position of the entry that
    // failed: a bad third task is reported as "Task list[2]".
    std::size_t index = 0;
    try {
        for (const tk::JsonNode entry : json) {
            rows.push_back(rowFromJson(entry));
            ++index;
        }
    } catch (const DecodeError &error) {
        throw error.within("Task list[" + std::to_string(index) + "]");
    }
    return rows;
}

// Serves the replies that wrap the list in an object, {"tasks": [...]}; rowsOfArray serves the one
// that is a bare list.
std::vector<TaskRow> rowsOfTasksKey(const tk::JsonNode &json)
{
    return JsonReader(json, "Task list").list("tasks", &rowFromJson);
}


// Maps stage to project id to count: {"<stage>": {"p1": 3, "p2": 0}} gives two entries under that
// stage, the zero included.
TaskCounts countsOf(const tk::Json &json)
{
    const JsonReader reader(json, "Task counts");
    TaskCounts counts;
    for (const auto &[stageName, perProject] : json.items()) {
        // The name is looked up before the value's type is checked, so a stage unknown here is
        // skipped whatever it holds.
        const std::optional<TaskStatus> stage = enumFromName<TaskStatus>(stageName);
        if (!stage)
            continue;
        if (!perProject.is_object())
            reader.fail(stageName, "must be an object");
        // Indexing creates the stage's map, so a stage sent as {} is present in the result with no
        // projects.
        std::map<QString, int> &stageCounts = counts[*stage];
        for (const auto &[projectId, count] : perProject.items()) {
            if (!count.is_number_integer())
                reader.fail(stageName + "." + projectId, "must be an integer");
            stageCounts[QString::fromStdString(projectId)] = count.get<int>();
        }
    }
    return counts;
}

// A GET whose 200 reply is a list of tasks; any other status fails with `failure` and the body.
QCoro::Task<std::vector<TaskRow>> fetchRows(QString path, QString failure, std::vector<TaskRow> (*decode)(const tk::JsonNode &))
{
    auto request = apiGet(std::move(path));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        throw GeneralError(failure + response.body);
    auto decoding = decodeReply(response.body, "Reply", decode);
    co_return co_await decoding;
}

} // namespace

QCoro::Task<TaskRow> TaskRepo::getTaskById(int taskId) const
{
    auto request = apiGet(taskPath(taskId));
    const HttpResponse response = co_await request;
    // Must come before the 200 check, which would turn this reply into an error. The caller gets a
    // null pointer and has to test it before use.
    if (response.statusCode == 204)
        co_return TaskRow();
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Failed to fetch task: ") + response.body);
    auto decoding = decodeReply(response.body, "Reply", &rowFromJson);
    co_return co_await decoding;
}

QCoro::Task<std::vector<TaskRow>> TaskRepo::fetchAllTasks() const
{
    return fetchRows(QStringLiteral("/tasks"), QStringLiteral("Failed to load tasks: "), &rowsOfArray);
}

QCoro::Task<std::vector<TaskRow>> TaskRepo::getProductionScheduleToday() const
{
    return fetchRows(QStringLiteral("/tasks/production/today"), QStringLiteral("Failed to fetch production schedule for today: "),
                     &rowsOfTasksKey);
}

QCoro::Task<> TaskRepo::progressStage(int taskId, TaskStatus newStatus, bool isStageForward) const
{
    tk::Json body = JsonWriter().add("newStatus", nameText(newStatus)).add("isStageForward", isStageForward).take();
    auto request = apiPut(taskPath(taskId, "/progress-stage"), std::move(body));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWithText(messageOf(response.body, QString::fromLatin1(kMoveFailed)));
}

QCoro::Task<> TaskRepo::unassignPrinter(int taskId, TaskStatus status) const
{
    tk::Json body = JsonWriter().add("status", nameText(status)).take();
    auto request = apiPut(taskPath(taskId, "/unassign-printer"), std::move(body));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWithText(messageOf(response.body, QString::fromLatin1(kUnassignFailed)));
}

QCoro::Task<> TaskRepo::updateMessageReadStatus(std::optional<int> lastSeenMessageId, int taskId) const
{
    tk::Json body = JsonWriter().add("lastSeenMessageId", lastSeenMessageId).take();
    auto request = ApiClient::http().patch(taskPath(taskId, "/read"), std::move(body));
    const HttpResponse response = co_await request;
    if (response.statusCode == 200)
        co_return;
    const tk::Json reply = replyJson(response.body); // a body that is not JSON fails with the reader's error
    const JsonReader reader(reply, "Read status reply");
    // This operation has no fallback text: a failure reply without a "message" text ends in the
    // reader's own error.
    failWithText(reader.required<QString>("message"));
}

QCoro::Task<std::vector<TaskRow>> TaskRepo::fetchV2(std::optional<QString> projectId, TaskStatus status) const
{
    // Project "p1" gives "?projectId=p1&status=<stage>", and no project gives "?&status=<stage>".
    QString path = QStringLiteral("/tasks/v2/cached?");
    if (projectId)
        path += QStringLiteral("projectId=") + pathSegment(*projectId);
    path += QStringLiteral("&status=") + nameText(status);
    auto request = apiGet(std::move(path));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200) {
        qInfo().noquote() << "status code: " + QString::number(response.statusCode);
        throw GeneralError(QStringLiteral("Failed to load tasks: ") + response.body);
    }
    auto decoding = decodeReply(response.body, "Reply", &rowsOfTasksKey);
    co_return co_await decoding;
}

QCoro::Task<TaskCounts> TaskRepo::getCounts() const
{
    auto request = apiGet(QStringLiteral("/tasks/v2/counts"));
    const HttpResponse response = co_await request;
    if (response.statusCode == 200) {
        auto decoding = decodeReply(response.body, "Reply", &countsOf);
        co_return co_await decoding;
    }
    const tk::Json reply = replyJson(response.body); // the body is read as JSON before its status counts
    const JsonReader reader(reply, "Task counts");
    const std::optional<tk::JsonNode> error = reader.find("error");
    // A text is used as it is, any other value as its JSON, and a missing "error" as "null".
    // failWithText must not return, because the coroutine has no co_return on this path.
    failWithText(error && error->isText() ? QString::fromStdString(std::string(error->textValue()))
                                          : QString::fromStdString(error ? error->toJson().dump() : std::string("null")));
}

tk::Json TaskRepo::updateBody(const Update &fields)
{
    std::optional<QString> day;
    if (fields.date) {
        const DateTime::Fields date = fields.date->fields();
        // Only the calendar day is carried over, rebuilt as a local date from the same day
        // numbers: 09:00 and 14:30 on 17 May give the same text.
        day = DateTime::local({.year = date.year, .month = date.month, .day = date.day}).toIso8601String();
    }
    std::optional<tk::Json> newSpecs;
    if (fields.newPrintSpecs) {
        // An empty list of new specs is sent as [], which differs from having no list at all.
        newSpecs = tk::Json::array();
        for (const PrintSpec &spec : *fields.newPrintSpecs)
            newSpecs->push_back(spec.toCreateJson());
    }
    std::optional<int> priority;
    // The wire's number is one higher than the enum's: the enumerator with value 0 goes out as 1,
    // the one with value 2 as 3.
    if (fields.priority)
        priority = int(*fields.priority) + 1;
    // The edit has no fields for the first four keys, so they are fixed nulls; a billing status is
    // changed through setBillingStatus instead. The order of the calls is the order of the keys.
    return JsonWriter()
        .addWire("billingStatus", nullptr)
        .addWire("ref", nullptr)
        .addWire("quantity", nullptr)
        .addWire("size", nullptr)
        .add("date", day)
        .addUnlessNone("name", fields.name)
        .add("updatedPrintSpecs", fields.updatedPrintSpecs)
        .add("newPrintSpecs", newSpecs)
        .add("deletePrintSpecId", fields.deletePrintSpecId)
        .add("priority", priority)
        .take();
}

// Of the task only the id is used; what changes comes from the fields alone.
QCoro::Task<> TaskRepo::update(Task task, Update fields) const
{
    qInfo().noquote() << "[task repo] update endpoint, date: "
                             + (fields.date ? fields.date->toLocal().toIso8601String() : QStringLiteral("null"));
    tk::Json body = updateBody(fields);
    auto request = apiPut(taskPath(task.id()), std::move(body));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWithText(messageOf(response.body, QString::fromLatin1(kUpdateFailed)));
}

QCoro::Task<bool> TaskRepo::setBillingStatus(int taskId, BillingStatus status, bool stopPrinting) const
{
    tk::Json body = JsonWriter().add("billingStatus", nameText(status)).add("stopPrinting", stopPrinting).take();
    auto request = apiPut(taskPath(taskId, "/billing-status"), std::move(body));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWithText(messageOf(response.body, QString::fromLatin1(kBillingFailed)));
    // Runs after the 200, so a body that is not JSON makes the call fail although the server has
    // answered with success.
    const tk::Json reply = replyJson(response.body);
    const auto stopped = reply.is_object() ? reply.find("stoppedPrinting") : reply.end();
    // Each test guards the next: the member must exist before its type is read, and be a boolean
    // before its value is taken. {"stoppedPrinting": "true"} gives false, and so does a reply that
    // is a list.
    co_return reply.is_object() && stopped != reply.end() && stopped->is_boolean() && stopped->get<bool>();
}

QCoro::Task<> TaskRepo::startPrint(QString printerId, int taskId) const
{
    HttpPostOptions options{.body = JsonWriter().add("printerId", printerId).take()};
    auto request = ApiClient::http().post(taskPath(taskId, "/start-print"), std::move(options));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWithText(messageOf(response.body, QString::fromLatin1(kStartPrintFailed)));
}

QCoro::Task<> TaskRepo::deleteTask(int taskId) const
{
    // This path lies under "/projects/tasks/" and ends in a slash, so taskPath cannot build it.
    auto request = ApiClient::http().deleteRequest(QStringLiteral("/projects/tasks/") + QString::number(taskId) + QLatin1Char('/'));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        throw GeneralError(QString::fromLatin1(kDeleteFailed));
}

QString TaskRepo::messageOf(const QString &body, const QString &fallback)
{
    // With exceptions turned off, unparsable text yields a value that is no object, so the next
    // check covers both bad JSON and JSON of another kind.
    const tk::Json reply = tk::Json::parse(body.toStdString(), nullptr, false);
    if (!reply.is_object())
        return fallback;
    const auto message = reply.find("message");
    // An empty text counts as no message here, unlike in messageOfBody, so the caller's fallback
    // replaces it.
    if (message == reply.end() || !message->is_string() || message->get<std::string>().empty())
        return fallback;
    return QString::fromStdString(message->get<std::string>());
}

} // namespace oz

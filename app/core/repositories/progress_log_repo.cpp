/*
 * Adds entries to a project's progress log and reads the log, or just the time of its last change,
 * from the server. The three requests share progressLogsPath for their address and check the
 * status before any decoding, so an error body never reaches a decoder. Creating and listing
 * report a refusal through failWith, with status and body; the last-modified request throws one
 * fixed text instead.
 */
#include "core/repositories/progress_log_repo.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/reply_decoding.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"

#include <QDebug>

#include <stdexcept>

namespace oz {
namespace {

// Only the project id is encoded. The suffix is appended as it stands, so it must bring its own
// slash: "p1" with "/last-modified" gives "/projects/p1/progressLogs/last-modified".
QString progressLogsPath(const QString &projectId, const char *suffix = "")
{
    return QStringLiteral("/projects/") + pathSegment(projectId) + QStringLiteral("/progressLogs") + QLatin1String(suffix);
}

// Declared [[noreturn]] because callers rely on it to leave the method. The text must end just
// before the number: "Failed to get progress logs, STATUS " with a 404 reads "Failed to get
// progress logs, STATUS 404: " and then the body.
[[noreturn]] void failWith(const QString &text, const HttpResponse &response)
{
    throw std::runtime_error((text + QString::number(response.statusCode) + QStringLiteral(": ") + response.body).toStdString());
}

std::vector<ProgressLog> progressLogsOf(const tk::JsonNode &json)
{
    return decodeListOf(json, "ProgressLog list", &ProgressLog::fromJson);
}

std::optional<DateTime> lastModifiedOf(const tk::JsonNode &reply)
{
    const JsonReader reader(reply, "Progress log last modified");
    const std::optional<tk::JsonNode> value = reader.find("lastModifiedAt");
    // Writes out the raw value before it is decoded, so the log shows what the server sent even
    // when it is not a readable date.
    qDebug().noquote() << "progressLogLastModifiedAt: " + (value ? QString::fromStdString(value->toJson().dump()) : QStringLiteral("null"));
    return reader.optional<DateTime>("lastModifiedAt");
}

} // namespace

QCoro::Task<int> ProgressLogRepo::createProgressLog(QString projectId, ProgressLog log) const
{
    auto request = ApiClient::http().post(progressLogsPath(projectId), {.body = log.toJson()});
    const HttpResponse response = co_await request;
    // Both codes are successes, and the code is returned so that the caller can tell an added log
    // from one that was already there.
    if (response.statusCode != 201 && response.statusCode != kStatusAlreadyLogged)
        failWith(QStringLiteral("Failed to create progress log, STATUS "), response);
    co_return response.statusCode;
}

QCoro::Task<std::vector<ProgressLog>> ProgressLogRepo::getProgressLogByProject(QString projectId) const
{
    auto request = ApiClient::http().get(progressLogsPath(projectId));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        failWith(QStringLiteral("Failed to get progress logs, STATUS "), response);
    auto decoding = decodeReply(response.body, "Reply", &progressLogsOf);
    co_return co_await decoding;
}

QCoro::Task<std::optional<DateTime>> ProgressLogRepo::getProjectProgressLogLastModified(QString projectId) const
{
    auto request = ApiClient::http().get(progressLogsPath(projectId, "/last-modified"));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        throw std::runtime_error(kLastModifiedFailed);
    auto decoding = decodeReply(response.body, "Progress log last modified", &lastModifiedOf);
    co_return co_await decoding;
}

} // namespace oz

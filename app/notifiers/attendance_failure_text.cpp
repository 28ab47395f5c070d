/*
 * Picks the text for a failed request in order of usefulness. A bad response is searched for the
 * server's own words and falls back to its status code; other failures give their own text.
 */
#include "notifiers/attendance_failure_text.h"

#include "core/api/response_status.h"

#include <toolkit/json/json_document.h>
#include <toolkit/json/json_parse_error.h>

#include <optional>

namespace oz {
namespace {

std::optional<QString> attendanceReplyMessage(const QByteArray &body)
{
    tk::Json json;
    try {
        json = tk::JsonDocument::parseToJson(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    } catch (const tk::JsonParseError &) {
        // A body that is not JSON, such as a proxy's HTML page, counts as carrying no message.
        return std::nullopt;
    }
    if (!json.is_object())
        return std::nullopt;
    // "error" is consulted only when "message" is absent; a "message" that is empty or not a
    // string ends in the status code.
    const auto said = json.contains("message") ? json.at("message") : json.value("error", tk::Json());
    if (!said.is_string() || said.get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(said.get<std::string>());
}

} // namespace

QString attendanceFailureText(const std::exception &failure)
{
    if (const auto *bad = dynamic_cast<const BadResponseError *>(&failure)) {
        if (std::optional<QString> message = attendanceReplyMessage(bad->response().body))
            return *message;
        return QStringLiteral("Server error (%1)").arg(bad->response().statusCode);
    }
    return QString::fromUtf8(failure.what());
}

} // namespace oz

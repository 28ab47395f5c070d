/*
 * Loads and posts the messages of a task over REST. Each method sends one request, compares the
 * status with the single code it accepts, and only then hands the body to decodeReply, with
 * messagesOf for a page or Message::fromJson for a single message. The methods differ in how they
 * treat another status: getRecent, getMessagesBefore and create throw, while getMessagesAfter and
 * getById return an empty result.
 */
#include "core/repositories/message_repo.h"

#include "core/api/api_requests.h"
#include "core/api/reply_decoding.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_list_of.h"

#include <stdexcept>

namespace oz {
namespace {

std::vector<Message> messagesOf(const tk::JsonNode &reply)
{
    return decodeListOf(reply, "Message list", &Message::fromJson);
}

// Each arg() fills the lowest-numbered marker still left, so the calls must keep this order. The
// anchor goes in unencoded and must be a plain parameter name: pageQuery("afterId", 7, 3) gives
// "?afterId=7&taskId=3&limit=20".
QString pageQuery(const char *anchor, int messageId, int taskId)
{
    return QStringLiteral("?%1=%2&taskId=%3&limit=%4").arg(QLatin1String(anchor)).arg(messageId).arg(taskId).arg(MessageRepo::kPageSize);
}

} // namespace

QCoro::Task<std::vector<Message>> MessageRepo::getRecent(int taskId) const
{
    const QString query = QStringLiteral("?taskId=%1&limit=%2").arg(taskId).arg(kPageSize);
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages/recent"), query);
    if (response.statusCode != 200)
        throw std::runtime_error(messageOfReply(response.body, QString()).toStdString());
    auto decoding = decodeReply(response.body, "Reply", &messagesOf);
    co_return co_await decoding;
}

QCoro::Task<std::vector<Message>> MessageRepo::getMessagesAfter(int messageId, int taskId) const
{
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages"), pageQuery("afterId", messageId, taskId));
    // A refusal looks the same to the caller as a page with nothing newer, so an empty result does
    // not prove that the task has no later messages.
    if (response.statusCode != 200)
        co_return {};
    auto decoding = decodeReply(response.body, "Reply", &messagesOf);
    co_return co_await decoding;
}

QCoro::Task<std::vector<Message>> MessageRepo::getMessagesBefore(int messageId, int taskId) const
{
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages"), pageQuery("beforeId", messageId, taskId));
    // The status is appended to the fixed text, so a 503 reads "Failed to load older messages
    // (503)".
    if (response.statusCode != 200)
        throw std::runtime_error(std::string(kOlderPageFailed) + " (" + std::to_string(response.statusCode) + ")");
    auto decoding = decodeReply(response.body, "Reply", &messagesOf);
    co_return co_await decoding;
}

QCoro::Task<std::optional<Message>> MessageRepo::getById(int messageId) const
{
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages/id/%1").arg(messageId), QString());
    // A server error and an unknown id both end up as nullopt here.
    if (response.statusCode != 200)
        co_return std::nullopt;
    auto decoding = decodeReply(response.body, "Reply", &Message::fromJson);
    co_return co_await decoding;
}

QCoro::Task<Message> MessageRepo::create(QString text, int taskId) const
{
    tk::Json body = tk::Json::object();
    body["message"] = text.toStdString();
    body["taskId"] = taskId;
    const HttpResponse response = co_await apiPost(QStringLiteral("/messages"), std::move(body));
    // Only 201 counts as posted; even a 200 throws.
    if (response.statusCode != 201)
        throw std::runtime_error(messageOfReply(response.body, QStringLiteral("Failed to send the message")).toStdString());
    auto decoding = decodeReply(response.body, "Reply", &Message::fromJson);
    co_return co_await decoding;
}

} // namespace oz

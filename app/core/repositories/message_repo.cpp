#include "core/repositories/message_repo.h"

#include "core/api/api_requests.h"
#include "core/api/reply_decoding.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_error.h"

#include <stdexcept>

namespace oz {
namespace {

std::vector<Message> decodeMessages(const tk::Json &reply)
{
    if (!reply.is_array())
        throw DecodeError("Message list", "body", "is not a list");
    std::vector<Message> messages;
    messages.reserve(reply.size());
    for (const tk::Json &element : reply)
        messages.push_back(Message::fromJson(element));
    return messages;
}

QString pageQuery(const char *anchor, int messageId, int taskId)
{
    return QStringLiteral("?%1=%2&taskId=%3&limit=%4").arg(QLatin1String(anchor)).arg(messageId).arg(taskId).arg(MessageRepo::kPageSize);
}

} // namespace

QCoro::Task<std::vector<Message>> MessageRepo::getRecent(int taskId) const
{
    const QString query = QStringLiteral("?taskId=%1&limit=%2").arg(taskId).arg(kPageSize);
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages/recent"), query);
    const tk::Json reply = replyJson(response.body);
    if (response.statusCode != 200)
        throw std::runtime_error(messageOf(reply, QString()).toStdString());
    co_return decodeMessages(reply);
}

QCoro::Task<std::vector<Message>> MessageRepo::getMessagesAfter(int messageId, int taskId) const
{
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages"), pageQuery("afterId", messageId, taskId));
    if (response.statusCode != 200)
        co_return {};
    co_return decodeMessages(replyJson(response.body));
}

QCoro::Task<std::vector<Message>> MessageRepo::getMessagesBefore(int messageId, int taskId) const
{
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages"), pageQuery("beforeId", messageId, taskId));
    if (response.statusCode != 200)
        throw std::runtime_error(std::string(kOlderPageFailed) + " (" + std::to_string(response.statusCode) + ")");
    co_return decodeMessages(replyJson(response.body));
}

QCoro::Task<std::optional<Message>> MessageRepo::getById(int messageId) const
{
    const HttpResponse response = co_await apiGet(QStringLiteral("/messages/id/%1").arg(messageId), QString());
    if (response.statusCode != 200)
        co_return std::nullopt;
    co_return Message::fromJson(replyJson(response.body));
}

QCoro::Task<Message> MessageRepo::create(QString text, int taskId) const
{
    tk::Json body = tk::Json::object();
    body["message"] = text.toStdString();
    body["taskId"] = taskId;
    const HttpResponse response = co_await apiPost(QStringLiteral("/messages"), std::move(body));
    const tk::Json reply = replyJson(response.body);
    if (response.statusCode != 201)
        throw std::runtime_error(messageOf(reply, QStringLiteral("Failed to send the message")).toStdString());
    co_return Message::fromJson(reply);
}

} // namespace oz

#include "core/repositories/reply_text.h"

namespace oz {

QString messageOf(const tk::Json &reply, const QString &fallback)
{
    if (!reply.is_object())
        return fallback;
    const auto message = reply.find("message");
    if (message == reply.end() || !message->is_string())
        return fallback;
    return QString::fromStdString(message->get<std::string>());
}

QString messageOfBody(const QString &body, const QString &fallback)
{
    const tk::Json reply = tk::Json::parse(body.toStdString(), nullptr, false);
    return reply.is_discarded() ? fallback : messageOf(reply, fallback);
}

} // namespace oz

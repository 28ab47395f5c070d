#include "core/repositories/reply_text.h"

#include "core/wire/json_value.h"
#include "core/wire/parse_body.h"

#include <toolkit/json/json.h>

namespace oz {

QString messageOf(const tk::JsonNode &reply, const QString &fallback)
{
    if (!reply.isObject())
        return fallback;
    const std::optional<tk::JsonNode> message = reply.find("message");
    if (!message || !message->isText())
        return fallback;
    return qStringOf(message->textValue());
}

QString messageOfReply(const QByteArray &body, const QString &fallback)
{
    return messageOf(parseBody(body, "Reply")->root(), fallback);
}

QString messageOfBody(const QString &body, const QString &fallback)
{
    // Read by tk::Json's own lenient parse, not the reply reader: whatever that parse accepts
    // may give its message, and nothing here may throw.
    const tk::Json reply = tk::Json::parse(body.toStdString(), nullptr, false);
    if (reply.is_discarded() || !reply.is_object())
        return fallback;
    const auto message = reply.find("message");
    if (message == reply.end() || !message->is_string())
        return fallback;
    return QString::fromStdString(message->get<std::string>());
}

} // namespace oz

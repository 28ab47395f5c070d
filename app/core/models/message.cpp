/*
 * Decodes a discussion message whose author and task may come nested or as top-level ids, and
 * builds the body for sending one. Nested ids are tried first through nestedOr, so both reply
 * shapes end in the same flat fields.
 */
#include "core/models/message.h"

#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/models/color_hex.h"
#include "core/models/username_essentials.h"

namespace oz {
namespace {

// The nested object's key when present and not null, otherwise the top-level fallback key.
template<class T>
T nestedOr(const JsonReader &nested, const JsonReader &top, std::string_view key, std::string_view fallback)
{
    // Once the nested key is there, the fallback is not consulted, even if the nested value has
    // the wrong type.
    if (nested.has(key))
        return nested.required<T>(key);
    return top.required<T>(fallback);
}

} // namespace

Message Message::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Message");
    const JsonReader user = r.object("user");
    Message message;
    message.id = r.required<int>("id");
    message.message = r.required<QString>("message");
    message.date = r.required<DateTime>("date");
    message.userId = nestedOr<QString>(user, r, "id", "userId");
    if (const std::optional<JsonReader> task = r.optionalObject("task"))
        message.taskId = nestedOr<int>(*task, r, "id", "taskId");
    else
        message.taskId = r.required<int>("taskId");
    // An absent or null colour leaves userColor empty.
    if (const std::optional<tk::JsonNode> color = user.find("color"); color && !color->isNull())
        message.userColor = HexColorExtension::toColor(jsonTextForm(*color));
    message.userName = user.defaulted<QString>("name", QStringLiteral("Unknown User"));
    return message;
}

tk::Json Message::toJson() const
{
    // Carries no id and no "user" object, so fromJson cannot read this body back.
    return JsonWriter().add("message", message).add("taskId", taskId).add("date", date).take();
}

QString Message::authorInitials() const
{
    return UsernameEssentials::initials(userName);
}

} // namespace oz

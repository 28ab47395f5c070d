/*
 * Decodes a message change pushed by the server; the message is optional, its integer id is not.
 */
#include "core/api/websocket_clients/message_change_event.h"

#include "change_events/change_event_fields.h"

namespace oz {

MessageChangeEvent MessageChangeEvent::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MessageChangeEvent");
    MessageChangeEvent event;
    event.type = ChangeEventFields::type<MessageChangeType>(r, EnumNames<MessageChangeType>::kWireNames);
    event.messageId = r.required<int>("messageId");
    if (r.has("message"))
        event.message = r.decodeWith("message", &Message::fromJson);
    ChangeEventFields::checkEnvelope(r);
    // Kept here, unlike in the company and member events, and empty when no author is given.
    event.changedBy = ChangeEventFields::changedBy(r);
    return event;
}

} // namespace oz

/*
 * Decodes a member change pushed by the server; an event without "member" is valid and leaves the
 * optional empty.
 */
#include "core/api/websocket_clients/member_change_event.h"

#include "change_events/change_event_fields.h"

namespace oz {

MemberChangeEvent MemberChangeEvent::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "MemberChangeEvent");
    MemberChangeEvent event;
    event.type = ChangeEventFields::type<MemberChangeType>(r, EnumNames<MemberChangeType>::kWireNames);
    event.memberId = r.required<QString>("memberId");
    if (r.has("member"))
        event.member = r.decodeWith("member", &Member::fromJson);
    // Checked although nothing here is kept, so a malformed envelope rejects the event.
    ChangeEventFields::checkEnvelope(r);
    (void)ChangeEventFields::changedBy(r);
    return event;
}

} // namespace oz

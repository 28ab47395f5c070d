/*
 * Decodes a company change pushed by the server: the type and "companyId" are needed, while
 * "company" is decoded only if present.
 */
#include "core/api/websocket_clients/company_change_event.h"

#include "change_events/change_event_fields.h"

namespace oz {

CompanyChangeEvent CompanyChangeEvent::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "CompanyChangeEvent");
    CompanyChangeEvent event;
    event.type = ChangeEventFields::type<CompanyChangeType>(r, EnumNames<CompanyChangeType>::kWireNames);
    event.companyId = r.required<QString>("companyId");
    if (r.has("company"))
        event.company = r.decodeWith("company", &Company::fromJson);
    // A bad envelope fails the whole event, even when the company itself decoded.
    ChangeEventFields::checkEnvelope(r);
    (void)ChangeEventFields::changedBy(r);
    return event;
}

} // namespace oz

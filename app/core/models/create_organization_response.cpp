/*
 * Decodes the reply and then cross-checks two of its fields, so a decoded response with
 * privateDomainAvailable true also holds a privateDomain.
 */
#include "core/models/create_organization_response.h"

#include "core/wire/json_reader.h"

#include <stdexcept>

namespace oz {

CreateOrganizationResponse CreateOrganizationResponse::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "CreateOrganizationResponse");
    CreateOrganizationResponse response{
        .organization = r.decodeWith("organization", &Organization::fromJson),
        .privateDomainAvailable = r.required<bool>("privateDomainAvailable"),
        .privateDomain = r.optional<QString>("privateDomain"),
    };
    // The reverse mix, a named domain with the flag false, is accepted.
    if (response.privateDomainAvailable && !response.privateDomain)
        throw std::runtime_error("ERROR: Private domain can't be available on a null private domain");
    return response;
}

} // namespace oz

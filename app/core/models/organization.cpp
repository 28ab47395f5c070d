/*
 * Converts organizations between JSON and the struct and makes edited copies. The two JSON
 * directions are not mirror images: the creator is read from a nested "createdBy" object but
 * written as a flat "createdById".
 */
#include "core/models/organization.h"

#include "core/models/user.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"

namespace oz {

Organization Organization::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Organization");
    Organization organization;
    organization.id = r.required<QString>("id");
    organization.name = r.required<QString>("name");
    organization.description = r.optional<QString>("description");
    const std::optional<tk::JsonNode> createdBy = r.find("createdBy");
    const std::optional<QString> createdById = createdBy ? User::getIdFromJson(*createdBy) : std::nullopt;
    // The dereference below relies on r.fail throwing; a missing creator and one without a usable
    // id end here alike.
    if (!createdById)
        r.fail("createdBy", "must be an object with a text \"id\"");
    organization.createdById = *createdById;
    organization.users = r.ids<QString>("users");
    organization.projects = r.ids<QString>("projects");
    organization.companies = r.optionalIds<QString>("companies");
    organization.createdAt = r.required<DateTime>("createdAt");
    organization.updatedAt = r.required<DateTime>("updatedAt");
    organization.isDomainOwner = r.required<bool>("isDomainOwner");
    organization.privateDomain = r.optional<QString>("privateDomain");
    organization.companyAddress = r.optional<QString>("companyAddress");
    organization.profileUrl = r.optional<QString>("profileUrl");
    return organization;
}

tk::Json Organization::toJson() const
{
    // Leaves out isDomainOwner and privateDomain; fromJson requires "isDomainOwner", so this
    // output cannot be decoded by it.
    return JsonWriter()
        .add("id", id)
        .add("name", name)
        .add("description", description)
        .add("createdById", createdById)
        .add("users", users)
        .add("projects", projects)
        .add("companies", companies)
        .add("createdAt", createdAt)
        .add("updatedAt", updatedAt)
        .add("profileUrl", profileUrl)
        .add("companyAddress", companyAddress)
        .take();
}

Organization Organization::copyWith(const Changes &changes) const
{
    Organization copy = *this;
    copy.name = changes.name.value_or(name);
    // value_or unwraps the outer optional alone. To clear the text, the outer one must hold an
    // empty inner optional; assigning plain std::nullopt to the change empties the outer one and
    // keeps the old text.
    copy.description = changes.description.value_or(description);
    copy.companyAddress = changes.companyAddress.value_or(companyAddress);
    // Not advanced by itself: without a given time the copy keeps the old one.
    copy.updatedAt = changes.updatedAt.value_or(updatedAt);
    if (changes.clearProfileUrl)
        copy.profileUrl.reset();
    return copy;
}

} // namespace oz

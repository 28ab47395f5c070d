/*
 * Parses the reply, picks one section key from the role and decodes that section alone into its
 * matching member. The other section members stay empty even if the JSON carries data for them.
 */
#include "core/models/dashboard/overview_response.h"

#include "core/wire/parse_body.h"
#include "core/wire/record_rules.h"

namespace oz {

namespace {

// The section key for a role: its own for the four roles that have one, "minimal" for all others.
std::string_view sectionKeyFor(const QString &role)
{
    // Lower-cased so that "Admin" finds "admin"; response.role keeps the spelling that was sent.
    const QString lower = role.toLower();
    for (std::string_view key : {"admin", "design", "production", "accounts"}) {
        if (lower == QLatin1String(key.data(), qsizetype(key.size())))
            return key;
    }
    return "minimal";
}

} // namespace

OverviewResponse OverviewResponse::fromJson(const QByteArray &body)
{
    // The temporary from parseBody lives until the end of this full expression, so the parsed
    // document lasts through the nested decode.
    return fromJson(parseBody(body, "OverviewResponse")->root());
}

OverviewResponse OverviewResponse::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "OverviewResponse");
    // A missing role becomes an empty string, which leads to "minimal".
    OverviewResponse response{.role = r.defaulted<QString>("role", {}), .generatedAt = r.required<DateTime>("generatedAt")};
    const std::string_view section = sectionKeyFor(response.role);
    if (section == "admin")
        response.admin = optionalRecord<AdminOverview>(r, section);
    else if (section == "design")
        response.design = optionalRecord<DesignOverview>(r, section);
    else if (section == "production")
        response.production = optionalRecord<ProductionOverview>(r, section);
    else if (section == "accounts")
        response.accounts = optionalRecord<AccountsOverview>(r, section);
    else
        response.minimal = optionalRecord<MinimalOverview>(r, section);
    return response;
}

} // namespace oz

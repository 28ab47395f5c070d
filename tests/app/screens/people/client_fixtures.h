/*
 * Builds company records as JSON, from a few defaults and the fields a test cares about, and
 * parses them with Company::fromJson, so tests work with companies read from data rather than
 * filled in by hand.
 */
#pragma once
// Client companies as the clients views' tests build them.
#include "core/models/company.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <vector>

namespace oz::test {

// Fields in extra are written last and win over the defaults: c2 below gets its createdAt of
// 2024-11-20 that way. extra must be an object, since its keys become the record's.
inline tk::Json companyRecord(const char *id, const char *name, tk::Json extra = tk::Json::object())
{
    tk::Json record{{"id", id}, {"name", name}, {"description", ""}, {"createdAt", "2025-03-05T09:00:00.000Z"}};
    for (const auto &[key, value] : extra.items())
        record[key] = value;
    return record;
}

inline Company companyOf(const char *id, const char *name, tk::Json extra = tk::Json::object())
{
    return Company::fromJson(tk::JsonNode(companyRecord(id, name, std::move(extra))));
}

// A few clients: one full, one inactive, one with only a phone, one of blanks.
inline std::vector<Company> someClients()
{
    // Tests pick these by position, such as index 1 for the inactive client, so the order matters.
    return {companyOf("c1", "Acme Print Works",
                      {{"email", "hello@acme.example"}, {"contactName", "Ana Ortiz"}, {"phone", "+1 212 555 0101"},
                       {"industry", "Retail"}, {"color", "#2563EB"}}),
            companyOf("c2", "Bright Banners",
                      {{"isActive", false}, {"email", "bb@banners.example"}, {"contactName", "Ben Hale"}, {"industry", "Media"},
                       {"color", "#8B5CF6"}, {"createdAt", "2024-11-20T10:00:00.000Z"}}),
            companyOf("c3", "city signs co", {{"phone", "555 0199"}, {"color", "#10B981"}}),
            companyOf("c4", "Dune Displays", {{"email", "   "}, {"contactName", " "}})};
}

} // namespace oz::test

/*
 * Turns a company into ordered lists of facts, which the panel and the page each map to their own
 * rows. A missing value leaves its fact in place, so there are three contact and two business
 * facts for every company.
 */
#include "screens/people/client_facts.h"

#include "screens/people/client_format.h"
#include "screens/people/people_format.h"

namespace oz::people {

std::vector<ClientFact> clientContactFacts(const Company &company)
{
    return {{.icon = AppIcon::Person, .caption = QStringLiteral("Contact person"), .value = val(company.contactName)},
            {.icon = AppIcon::Envelope, .caption = QStringLiteral("Email"), .value = val(company.email), .copyable = true},
            {.icon = AppIcon::Phone, .caption = QStringLiteral("Phone"), .value = val(company.phone), .copyable = true}};
}

std::vector<ClientFact> clientBusinessFacts(const Company &company)
{
    // longDate runs only on a known date; an unknown one leaves the row without a value.
    const std::optional<DateTime> &created = company.createdAtIfKnown();
    return {{.icon = AppIcon::Building, .caption = QStringLiteral("Industry"), .value = val(company.industry)},
            {.icon = AppIcon::Calendar,
             .caption = QStringLiteral("Added"),
             .value = created ? std::optional<QString>(longDate(*created)) : std::nullopt}};
}

} // namespace oz::people

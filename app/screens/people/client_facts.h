#pragma once
// What the two detail views of a client (the panel and the phone page) show of it, in order:
// the contact rows (contact person, e-mail, phone) and the business rows (industry, the date
// added in the long form), each value through val, so a blank one reads as not provided.
#include "components/app_icon.h"
#include "core/models/company.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::people {

struct ClientFact {
    AppIcon icon;
    QString caption;
    std::optional<QString> value;
    bool copyable = false;
};

[[nodiscard]] std::vector<ClientFact> clientContactFacts(const Company &company);
[[nodiscard]] std::vector<ClientFact> clientBusinessFacts(const Company &company);

} // namespace oz::people

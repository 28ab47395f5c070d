#pragma once
// The answer to the dashboard overview request: the role it was made for and the one section
// that belongs to that role. The other four sections are always none.
#include "core/models/dashboard/accounts_overview.h"
#include "core/models/dashboard/admin_overview.h"
#include "core/models/dashboard/design_overview.h"
#include "core/models/dashboard/minimal_overview.h"
#include "core/models/dashboard/production_overview.h"

#include <QtCore/QByteArray>

#include <optional>

namespace oz {

struct OverviewResponse {
    QString role; // as received, capitals kept
    DateTime generatedAt;
    std::optional<AdminOverview> admin;
    std::optional<DesignOverview> design;
    std::optional<ProductionOverview> production;
    std::optional<AccountsOverview> accounts;
    std::optional<MinimalOverview> minimal;

    // Takes the reply body as text. Throws DecodeError.
    [[nodiscard]] static OverviewResponse fromJson(const QByteArray &body);
    // Takes the parsed reply. Throws DecodeError.
    [[nodiscard]] static OverviewResponse fromJson(const tk::JsonNode &json);
};

} // namespace oz

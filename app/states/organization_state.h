#pragma once
// The signed-in user's organization as its holder publishes it. A copy keeps every field its
// changes do not name: an error stays until a copy clears it.
#include "core/models/organization.h"

#include <QDateTime>

#include <optional>

namespace oz {

struct OrganizationState final {
    struct Changes {
        std::optional<bool> isLoading;
        std::optional<QString> error;
        std::optional<Organization> organization;
        std::optional<QDateTime> projectsLastAdded;
        bool clearError = false; // wins over `error`
    };

    [[nodiscard]] OrganizationState copyWith(Changes changes) const
    {
        return OrganizationState{
            .isLoading = changes.isLoading.value_or(isLoading),
            .error = changes.clearError ? std::nullopt : changes.error ? std::move(changes.error) : error,
            .organization = changes.organization ? std::move(changes.organization) : organization,
            .projectsLastAdded = changes.projectsLastAdded ? changes.projectsLastAdded : projectsLastAdded,
        };
    }

    bool isLoading = false;
    std::optional<QString> error;
    std::optional<Organization> organization;
    std::optional<QDateTime> projectsLastAdded;

    friend bool operator==(const OrganizationState &, const OrganizationState &) = default;
};

} // namespace oz

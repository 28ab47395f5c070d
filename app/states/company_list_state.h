#pragma once
// The live client-company list of the clients directory, fed by the realtime company client.
// A copy keeps every field its changes do not name: an error stays until a copy clears it.
#include "change_events/connection_status.h"
#include "core/models/company.h"

#include <optional>
#include <vector>

namespace oz {

struct CompanyListState final {
    struct Changes {
        std::optional<std::vector<Company>> companies;
        std::optional<ConnectionStatus> connectionStatus;
        std::optional<QString> error;
        std::optional<bool> isLoading;
        bool clearError = false; // wins over `error`
    };

    [[nodiscard]] CompanyListState copyWith(Changes changes) const
    {
        return CompanyListState{
            .companies = changes.companies ? std::move(*changes.companies) : companies,
            .isLoading = changes.isLoading.value_or(isLoading),
            .error = changes.clearError ? std::nullopt : changes.error ? std::move(changes.error) : error,
            .connectionStatus = changes.connectionStatus.value_or(connectionStatus),
        };
    }

    std::vector<Company> companies;
    bool isLoading = false;
    std::optional<QString> error;
    ConnectionStatus connectionStatus = ConnectionStatus::disconnected;

    friend bool operator==(const CompanyListState &, const CompanyListState &) = default;
};

} // namespace oz

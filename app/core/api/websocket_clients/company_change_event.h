#pragma once
// A realtime change of a client or supplier company, pushed on "/companies". Immutable.
#include "core/api/websocket_clients/company_change_type.h"
#include "core/models/company.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>

namespace oz {

struct CompanyChangeEvent final {
    // Throws DecodeError; "timestamp", "changes" and "changedBy" are checked, not kept.
    [[nodiscard]] static CompanyChangeEvent fromJson(const tk::JsonNode &json);

    CompanyChangeType type = CompanyChangeType::updated;
    QString companyId;
    std::optional<Company> company;
};

} // namespace oz

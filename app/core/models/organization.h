#pragma once
// The business the users work for: returned by the session check, by creating and joining an
// organization and by the organization requests.
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <optional>
#include <vector>

namespace oz {

struct Organization final {
    struct Changes {
        std::optional<QString> name;
        // Given at all (even as none) replaces; left out keeps.
        std::optional<std::optional<QString>> description;
        std::optional<std::optional<QString>> companyAddress;
        std::optional<DateTime> updatedAt;
        bool clearProfileUrl = false;
    };

    [[nodiscard]] static Organization fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;
    [[nodiscard]] Organization copyWith(const Changes &changes) const;

    QString id;
    QString name;
    std::optional<QString> description;
    QString createdById;
    std::vector<QString> users;
    std::vector<QString> projects;
    std::vector<QString> companies;
    DateTime createdAt;
    DateTime updatedAt;
    bool isDomainOwner = false;
    std::optional<QString> privateDomain;
    std::optional<QString> companyAddress;
    std::optional<QString> profileUrl;

    friend bool operator==(const Organization &, const Organization &) = default;
};

} // namespace oz

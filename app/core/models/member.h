#pragma once
// A member of the organization as the members directory and the task screens show it. Its
// colour is drawn from the palette once, when the member is built.
#include "core/models/record_color.h"
#include "core/wire/date_time.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <vector>

namespace oz {

struct Member final {
    [[nodiscard]] static Member fromJson(const tk::JsonNode &json);
    [[nodiscard]] tk::Json toJson() const;

    // First letters of the first two name pieces, case kept; the first letter with one piece.
    [[nodiscard]] QString initials() const;
    // Same e-mail as the signed-in user, ignoring case; AssignOnceError when nobody is signed in.
    [[nodiscard]] bool isCurrentUser() const;

    QString id;
    QString name;
    QString email;
    QString role;
    DateTime createdAt;
    std::vector<int> activeTaskIds;
    RecordColor color;

    friend bool operator==(const Member &, const Member &) = default;
};

} // namespace oz

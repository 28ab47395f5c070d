#pragma once
// A member of the workspace as the accounting module reads it: who a person named on a record is.
#include <toolkit/json/json.h>

#include <QString>

#include <optional>

namespace oz::accounting {

struct Member {
    QString id;
    QString name;
    QString role;
    QString email;
    std::optional<QString> color; // as stored on the server

    [[nodiscard]] static Member fromJson(const tk::Json &json);

    friend bool operator==(const Member &, const Member &) = default;
};

} // namespace oz::accounting

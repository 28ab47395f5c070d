#pragma once
// A material group: a named set of stock products a sale product suggests as its materials.
// Deleting a group leaves its products and recorded usage alone.
#include <toolkit/json/json.h>

#include <QString>
#include <QStringList>

namespace oz::accounting {

struct MaterialGroup {
    QString id;
    QString name;
    QStringList productIds; // in order

    [[nodiscard]] static MaterialGroup fromJson(const tk::Json &json);

    friend bool operator==(const MaterialGroup &, const MaterialGroup &) = default;
};

} // namespace oz::accounting

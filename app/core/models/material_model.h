#pragma once
// A stock material: measure type, current stock, minimum level and barcode. The name is kept in
// lower case and shown with a capital. Identity is the id.
#include "core/wire/date_time.h"
#include "enums/measure_type.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QHashFunctions>
#include <QtCore/QString>

#include <optional>

namespace oz {

class MaterialModel final
{
public:
    struct Changes {
        std::optional<QString> description; // none keeps the description
        MeasureType measureType = MeasureType::item_quantity;
        QString name; // stored as given
        double minStockLevel = 0;
    };

    [[nodiscard]] static MaterialModel fromJson(const tk::JsonNode &json);
    // A material the server does not know yet; the signed-in user (who must belong to an
    // organization) is its organization and creator. Only toCreateJson is sent of it.
    [[nodiscard]] static MaterialModel create(const QString &name, std::optional<QString> description,
                                              MeasureType measureType, double minStockLevel = 0);
    [[nodiscard]] tk::Json toJson() const;
    [[nodiscard]] tk::Json toCreateJson() const;
    [[nodiscard]] MaterialModel copyWith(const Changes &changes) const;

    [[nodiscard]] QString name() const;
    [[nodiscard]] const QString &storedName() const { return m_name; }
    [[nodiscard]] QString unit() const;
    [[nodiscard]] QString unitShort() const;
    [[nodiscard]] bool isLowStock() const { return currentStock < minStockLevel; }
    [[nodiscard]] bool isCriticalStock() const { return currentStock <= 0; }

    std::optional<QString> id;
    std::optional<QString> description;
    MeasureType measureType = MeasureType::item_quantity;
    double currentStock = 0;
    double minStockLevel = 0;
    QString organizationId;
    QString createdById;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<QString> barcode;

    friend bool operator==(const MaterialModel &a, const MaterialModel &b) { return a.id == b.id; }
    friend size_t qHash(const MaterialModel &material, size_t seed = 0) { return ::qHash(material.id.value_or(QString()), seed); }

private:
    MaterialModel() = default;

    QString m_name;
};

} // namespace oz

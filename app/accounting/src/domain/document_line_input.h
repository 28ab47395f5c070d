#pragma once
// One line of a trade document as the editor holds it and sends it with the draft. Unit
// prices are minor units and include tax when the document is tax-inclusive.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace oz::accounting {

struct DocumentLineInput {
    std::optional<QString> productId;
    QString description;
    double quantity = 0;
    qint64 unitPriceMinor = 0;
    double discountPercent = 0;
    QString accountId;
    std::optional<QString> taxCodeId;
    std::optional<QString> projectId;
    std::optional<QString> warehouseId;

    friend bool operator==(const DocumentLineInput &, const DocumentLineInput &) = default;
};

} // namespace oz::accounting

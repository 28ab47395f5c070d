#pragma once
// A purchase order as the order editor sends it with "purchasing.save": every key is written,
// nulls included, in the order the server reads them. Lines carry no ids: a save replaces the
// whole set of lines.
#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct PurchaseOrderLineInput {
    std::optional<QString> productId;
    QString description;
    double quantityOrdered{};
    QString unit;
    // Real minor units, to millionths of a minor unit.
    double unitPriceMinor{};
    std::optional<QString> taxCodeId;
    std::optional<QString> accountId;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PurchaseOrderLineInput &, const PurchaseOrderLineInput &) = default;
};

struct PurchaseOrderInput {
    std::optional<QString> id; // none for a new order
    QString contactId;
    QDate date;
    std::optional<QDate> requiredDate;
    QString reference;
    QString notes;
    qint64 paymentTermsDays{};
    std::vector<PurchaseOrderLineInput> lines;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const PurchaseOrderInput &, const PurchaseOrderInput &) = default;
};

} // namespace oz::accounting

#pragma once
// One purchase order of the books, as the purchase orders list shows it. The server numbers
// orders, records the goods received against their lines and moves their status.
#include "core/wire/enum_names.h"

#include <toolkit/json/json_node.h>

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace oz::accounting {

enum class PurchaseOrderStatus { open, partiallyReceived, received, voided };

struct PurchaseOrder {
    QString id;
    QString number;
    std::optional<QString> contactId;
    QDateTime date;
    std::optional<QDateTime> requiredDate;
    PurchaseOrderStatus status{};
    qint64 totalMinor{};
    qint64 paymentTermsDays{};
    std::optional<QString> reference;
    std::optional<QString> notes;
    std::optional<QString> billDocumentId;
    std::optional<QString> createdBy;
    QDateTime createdAt;

    // Throws DecodeError on a missing key, a wrong kind or a status outside the list.
    [[nodiscard]] static PurchaseOrder fromJson(const tk::JsonNode &json);

    friend bool operator==(const PurchaseOrder &, const PurchaseOrder &) = default;
};

// One line of an order. Unit prices are real numbers of minor units: a supplier may quote a
// fraction of a minor unit per item.
struct PurchaseOrderLine {
    QString id; // the key under which goods are received
    std::optional<QString> productId;
    std::optional<QString> description;
    double quantityOrdered{};
    double quantityReceived{};
    std::optional<QString> unit;
    double unitPriceMinor{};
    qint64 taxMinor{};
    qint64 amountMinor{};
    std::optional<QString> taxCode; // the code as shown
    std::optional<QString> taxCodeId;
    std::optional<QString> accountId;

    [[nodiscard]] static PurchaseOrderLine fromJson(const tk::JsonNode &json);

    friend bool operator==(const PurchaseOrderLine &, const PurchaseOrderLine &) = default;
};

} // namespace oz::accounting

namespace oz {

template<>
struct EnumNames<accounting::PurchaseOrderStatus> {
    static constexpr std::string_view kType = "PurchaseOrderStatus";
    static constexpr std::array<std::string_view, 4> kNames{"open", "partiallyReceived", "received", "voided"};
};

} // namespace oz

#pragma once
// One row of the local invoices table, as the accounts dashboard reads it. A value: every
// field is given when it is made; read from the database by InvoicesTable::map.
#include "core/app_database/invoice_status.h"
#include "core/app_database/value_serializer.h"
#include "toolkit/json/json.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <optional>

namespace oz {

struct Invoice {
    QString id;
    QString invoiceNumber;
    QString clientId;
    QString clientName;
    std::optional<QString> clientEmail;
    std::optional<QString> clientAddress;
    std::optional<QString> clientTrn;
    InvoiceStatus status;
    QDateTime issueDate;
    QDateTime dueDate;
    double subtotal;
    double taxRate;
    double taxAmount;
    double discountAmount;
    double totalAmount;
    double amountPaid;
    double amountDue;
    std::optional<QString> notes;
    std::optional<QString> terms;
    QString organizationId;
    QString createdById;
    QDateTime createdAt;
    QDateTime updatedAt;

    // The 23 keys in column order; texts and date-times through the serializer, an absent
    // text as null, the status by name.
    [[nodiscard]] tk::Json toJson(const ValueSerializer &serializer = ValueSerializer::defaults()) const;
    // Invoice(id: ..., invoiceNumber: ..., ...), absent values as null.
    [[nodiscard]] QString toString() const;

    // Date-times are equal when they are the same instant of the same time-zone kind; reals
    // compare numerically, so a NaN amount is unequal even to itself.
    friend bool operator==(const Invoice &left, const Invoice &right);
};

[[nodiscard]] std::size_t qHash(const Invoice &invoice, std::size_t seed = 0);

} // namespace oz

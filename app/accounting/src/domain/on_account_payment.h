#pragma once
// A payment received or made with money not yet allocated to the contact's documents.
#include <toolkit/json/json_node.h>

#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

struct OnAccountPayment {
    QString id;
    QString number;
    bool received = false; // else a payment made
    QString contactId;
    std::optional<QString> contactName;
    QDate date;
    qint64 amountMinor = 0;
    qint64 unallocatedMinor = 0; // what is still on account
    std::optional<QString> reference;

    // Throws DecodeError on a missing or mistyped key.
    [[nodiscard]] static OnAccountPayment fromJson(const tk::JsonNode &json);

    friend bool operator==(const OnAccountPayment &, const OnAccountPayment &) = default;
};

} // namespace oz::accounting

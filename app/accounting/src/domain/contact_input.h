#pragma once
// A customer or supplier as the contact dialog sends it: the server creates a contact saved
// without an id and updates it otherwise.
#include "accounting/src/data/enums.h"

#include <toolkit/json/json.h>

#include <QString>

#include <optional>

namespace oz::accounting {

// A contact as the contact dialog sends it: texts as typed, possibly empty.
struct ContactInput {
    std::optional<QString> id; // none for a new contact
    ContactKind kind{};
    QString name;
    QString email;
    QString phone;
    QString address;
    QString taxNumber;
    qint64 paymentTermsDays = 30;
    // Sent only for customers: a supplier buys from no price list, even one chosen before its
    // kind changed.
    std::optional<QString> priceListId;
    QString notes;
    bool isActive = true;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const ContactInput &, const ContactInput &) = default;
};

} // namespace oz::accounting

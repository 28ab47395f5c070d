#pragma once
// One customer or supplier (or a partner that is both) with its details, payment terms and
// price list.
// The row of contacts as the books server returns it; Contacts describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Contacts;

struct Contact : BooksRow<Contact, Contacts> {
    QString id;
    ContactKind kind{};
    QString name;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> address;
    std::optional<QString> taxNumber;
    qint64 paymentTermsDays{};
    std::optional<QString> priceListId;
    std::optional<QString> notes;
    bool isActive{};
    QDateTime createdAt;
};

class Contacts final : public BooksTable<Contacts>
{
public:
    static constexpr auto kDescription = describeTable<Contact>(
        "contacts", "Contact",
        column("id", &Contact::id, primaryKey),
        column("kind", &Contact::kind),
        column("name", &Contact::name),
        column("email", &Contact::email),
        column("phone", &Contact::phone),
        column("address", &Contact::address),
        column("tax_number", &Contact::taxNumber),
        column("payment_terms_days", &Contact::paymentTermsDays, defaultsTo(30)),
        column("price_list_id", &Contact::priceListId),
        column("notes", &Contact::notes),
        column("is_active", &Contact::isActive, defaultsTo(true)),
        column("created_at", &Contact::createdAt, defaultsToNow));
};

} // namespace oz::accounting

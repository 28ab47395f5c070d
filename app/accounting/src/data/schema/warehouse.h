#pragma once
// One place that holds stock; the default one takes document lines that name none.
// The row of warehouses as the books server returns it; Warehouses describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Warehouses;

struct Warehouse : BooksRow<Warehouse, Warehouses> {
    QString id;
    QString code;
    QString name;
    std::optional<QString> address;
    bool isDefault{};
    bool isActive{};
    QDateTime createdAt;
};

class Warehouses final : public BooksTable<Warehouses>
{
public:
    static constexpr auto kDescription = describeTable<Warehouse>(
        "warehouses", "Warehouse",
        column("id", &Warehouse::id, primaryKey),
        column("code", &Warehouse::code, unique),
        column("name", &Warehouse::name),
        column("address", &Warehouse::address),
        column("is_default", &Warehouse::isDefault, defaultsTo(false)),
        column("is_active", &Warehouse::isActive, defaultsTo(true)),
        column("created_at", &Warehouse::createdAt, defaultsToNow));
};

} // namespace oz::accounting

#pragma once
// One named budget for the financial year that begins in its fiscal year.
// The row of budgets as the books server returns it; Budgets describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Budgets;

struct Budget : BooksRow<Budget, Budgets> {
    QString id;
    QString name;
    qint64 fiscalYear{};
    std::optional<QString> notes;
    QDateTime createdAt;
};

class Budgets final : public BooksTable<Budgets>
{
public:
    static constexpr auto kDescription = describeTable<Budget>(
        "budgets", "Budget",
        column("id", &Budget::id, primaryKey),
        column("name", &Budget::name),
        column("fiscal_year", &Budget::fiscalYear),
        column("notes", &Budget::notes),
        column("created_at", &Budget::createdAt, defaultsToNow));
};

} // namespace oz::accounting

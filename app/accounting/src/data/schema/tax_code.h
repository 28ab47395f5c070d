#pragma once
// One tax code that document lines and accounts refer to by id: its rate in percent (5 for
// 5 %) and the category that decides how the line math applies it.
// The row of tax_codes as the books server returns it; TaxCodes describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

namespace oz::accounting {

class TaxCodes;

struct TaxCode : BooksRow<TaxCode, TaxCodes> {
    QString id;
    QString code;
    QString name;
    double rate{};
    TaxCategory category{};
    bool isActive{};
    QDateTime createdAt;
};

class TaxCodes final : public BooksTable<TaxCodes>
{
public:
    static constexpr auto kDescription = describeTable<TaxCode>(
        "tax_codes", "TaxCode",
        column("id", &TaxCode::id, primaryKey),
        column("code", &TaxCode::code, unique),
        column("name", &TaxCode::name),
        column("rate", &TaxCode::rate),
        column("category", &TaxCode::category),
        column("is_active", &TaxCode::isActive, defaultsTo(true)),
        column("created_at", &TaxCode::createdAt, defaultsToNow));
};

} // namespace oz::accounting

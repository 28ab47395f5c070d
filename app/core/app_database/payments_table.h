#pragma once
// The payments table of the local invoices database (payments received against an invoice):
// schema only, nothing reads its rows. Owned by AppDatabase.
#include "toolkit/sql/table_schema.h"

namespace oz {

class PaymentsTable final
{
public:
    [[nodiscard]] static const tk::sql::TableSchema &schema();
    [[nodiscard]] const QString &name() const { return schema().name; }

    friend bool operator==(const PaymentsTable &, const PaymentsTable &) = default;
};

} // namespace oz

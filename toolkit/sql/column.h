#pragma once
// The declaration of one table column: name, type, nullability, default and constraint, as
// written into the table's creation statement.
#include "toolkit/sql/column_type.h"
#include "toolkit/sql/sql.h"

#include <QString>

#include <optional>

namespace tk::sql {

struct Column {
    QString name;
    ColumnType type = ColumnType::Text;
    bool nullable = false;
    // A constant ("0.0") or Sql::currentUnixSeconds().
    std::optional<Sql> defaultValue = std::nullopt;
    // For example "REFERENCES invoices (id) ON DELETE CASCADE".
    std::optional<Sql> constraint = std::nullopt;

    // "name" TYPE NULL|NOT NULL [DEFAULT value] [constraint]
    [[nodiscard]] Sql declaration() const;
};

} // namespace tk::sql

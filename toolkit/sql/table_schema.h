#pragma once
// The shape of one table: its SQL name, its columns in declaration order, its primary key (none
// when a column carries its own, such as an auto-increment id) and its unique keys over several
// columns.
// Schemas create their tables from it and select from it; the name is also the table's name
// in queries (tables are never aliased).
#include "toolkit/sql/column.h"
#include "toolkit/sql/ordering_term.h"
#include "toolkit/sql/statement.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tk::sql {

struct TableSchema {
    QString name;
    std::vector<Column> columns;
    QStringList primaryKey;
    std::vector<QStringList> uniqueKeys = {};

    // CREATE TABLE IF NOT EXISTS "name" (columns..., PRIMARY KEY ("id"), UNIQUE ("a", "b"));
    [[nodiscard]] Statement createStatement() const;
    // SELECT * FROM "name" [ORDER BY term]; throws SqlError when the term names a column the
    // table does not have.
    [[nodiscard]] Statement selectAll(const std::optional<OrderingTerm> &ordering = std::nullopt) const;
    [[nodiscard]] const Column *column(const QString &columnName) const;
};

} // namespace tk::sql

/*
 * Turns one table's column specs and unique key into the toolkit's schema, keeping columns in the
 * order given.
 */
#include "accounting/src/data/schema/books_table.h"

namespace oz::accounting {

tk::sql::TableSchema tableSchemaOf(const char *name, const std::vector<const ColumnSpec *> &columns,
                                   const UniqueKey &uniqueKey)
{
    tk::sql::TableSchema schema{QString::fromLatin1(name), {}, {}};
    for (const ColumnSpec *column : columns) {
        schema.columns.push_back(column->sqlColumn());
        if (column->key == ColumnKey::primary)
            schema.primaryKey.append(QString::fromLatin1(column->sqlName));
    }
    QStringList unique;
    for (const char *column : uniqueKey.columns) {
        if (column)
            unique.append(QString::fromLatin1(column));
    }
    // A key whose places are all null adds nothing; {"contact_id", "product_id"} adds one key over
    // two columns, its null third place skipped.
    if (!unique.isEmpty())
        schema.uniqueKeys.push_back(unique);
    return schema;
}

} // namespace oz::accounting

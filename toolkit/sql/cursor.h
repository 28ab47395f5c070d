#pragma once
// The row a statement is stepped to, read in place by column index: nothing is copied until
// a cell is read, so a reader that resolves its columns once per result pays no look-up per
// cell. The same rules as Row: a missing column, NULL where a value is required, or a cell of
// another storage class throws SqlError. Valid only inside the visit it is handed to.
#include "toolkit/sql/value.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

struct sqlite3_stmt;

namespace tk::sql {

class Cursor
{
public:
    Cursor(sqlite3_stmt *statement, const QStringList &columns) : m_statement(statement), m_columns(columns) {}

    [[nodiscard]] const QStringList &columns() const { return m_columns; }
    // The index of a column by name (or alias); throws SqlError when the result has none.
    [[nodiscard]] int indexOf(const QString &column) const;

    [[nodiscard]] Value value(int index) const;
    // T is QString, qint64, double (an integer cell converts) or QByteArray.
    template <class T>
    [[nodiscard]] T get(int index) const;
    template <class T>
    [[nodiscard]] std::optional<T> getOptional(int index) const;
    // The UTF-8 of a TEXT cell in place, valid until the cursor moves; a null view for a cell
    // of another storage class. Lets a reader see that a text repeats before it builds one.
    [[nodiscard]] QByteArrayView utf8(int index) const;

private:
    sqlite3_stmt *m_statement;
    const QStringList &m_columns;
};

} // namespace tk::sql

/*
 * Reads cells of the row a SQLite statement currently stands on. A reader resolves names to
 * indexes once with indexOf and then asks for cells by index. Typed reads take a short way when
 * the storage class matches and otherwise build a Value and hand it to the conversion shared with
 * Row, so both classes convert and fail alike.
 */
#include "toolkit/sql/cursor.h"

#include "toolkit/sql/cell_conversion.h"

#include <sqlite3.h>

#include <type_traits>

namespace tk::sql {

int Cursor::indexOf(const QString &column) const
{
    // A linear search that gives the first match when two columns share a name.
    const auto index = m_columns.indexOf(column);
    if (index < 0)
        throwMissingColumn(column);
    return static_cast<int>(index);
}

Value Cursor::value(int index) const
{
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        return static_cast<qint64>(sqlite3_column_int64(m_statement, index));
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_statement, index);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index)),
                                 sqlite3_column_bytes(m_statement, index));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(m_statement, index)),
                          sqlite3_column_bytes(m_statement, index));
    // The class left over is SQLITE_NULL.
    default:
        return nullptr;
    }
}

QByteArrayView Cursor::utf8(int index) const
{
    // An empty TEXT cell gives an empty view that is not null, so callers can tell it from NULL by
    // isNull.
    if (sqlite3_column_type(m_statement, index) != SQLITE_TEXT)
        return {};
    return {reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index)), sqlite3_column_bytes(m_statement, index)};
}

template <class T>
std::optional<T> Cursor::getOptional(int index) const
{
    // The cell of the asked storage class is read straight from SQLite; every other case
    // (NULL, a conversion, an error) takes Row's path.
    if constexpr (std::is_same_v<T, QString>) {
        if (sqlite3_column_type(m_statement, index) == SQLITE_TEXT)
            return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index)),
                                     sqlite3_column_bytes(m_statement, index));
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (sqlite3_column_type(m_statement, index) == SQLITE_INTEGER)
            return static_cast<qint64>(sqlite3_column_int64(m_statement, index));
    } else if constexpr (std::is_same_v<T, double>) {
        if (sqlite3_column_type(m_statement, index) == SQLITE_FLOAT)
            return sqlite3_column_double(m_statement, index);
    }
    // An integer cell 3 asked for as double arrives here: value gives the qint64 3 and convertCell
    // turns it into 3.0.
    return convertCell<T>(m_columns[index], value(index));
}

template <class T>
T Cursor::get(int index) const
{
    if (auto cell = getOptional<T>(index))
        return *std::move(cell);
    // Reached only for NULL; passing nullptr makes requireCell throw its own error for the column.
    return requireCell<T>(m_columns[index], nullptr);
}

// The template bodies are visible only here, so a further type needs its own lines below or it
// will not link.
template QString Cursor::get<QString>(int) const;
template qint64 Cursor::get<qint64>(int) const;
template double Cursor::get<double>(int) const;
template QByteArray Cursor::get<QByteArray>(int) const;
template std::optional<QString> Cursor::getOptional<QString>(int) const;
template std::optional<qint64> Cursor::getOptional<qint64>(int) const;
template std::optional<double> Cursor::getOptional<double>(int) const;
template std::optional<QByteArray> Cursor::getOptional<QByteArray>(int) const;

} // namespace tk::sql

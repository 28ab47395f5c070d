/*
 * Reads the cells of a copied result row by column name and holds the conversion rules that Cursor
 * uses too. A typed read finds the cell by name, then convertCell checks its storage class and
 * requireCell adds the refusal of NULL. Errors name the column, so a failing reader can be traced
 * to its query.
 */
#include "toolkit/sql/row.h"

#include "toolkit/sql/cell_conversion.h"
#include "toolkit/sql/sql_error.h"

namespace tk::sql {

namespace {

QString storageClassName(const Value &value)
{
    // The position in this list is the variant's index, so the names must stay in the order of
    // Value's alternatives.
    static const char *const names[] = {"NULL", "an integer", "a real", "a text", "a blob"};
    return QString::fromLatin1(names[value.index()]);
}

// The wording for the type asked for; double says "a number" because an integer cell satisfies it
// too.
template <class T>
const char *kindName()
{
    if constexpr (std::is_same_v<T, QString>)
        return "a text";
    else if constexpr (std::is_same_v<T, qint64>)
        return "an integer";
    else if constexpr (std::is_same_v<T, double>)
        return "a number";
    else
        return "a blob";
}

} // namespace

template <class T>
std::optional<T> convertCell(const QString &column, Value value)
{
    if (std::holds_alternative<std::nullptr_t>(value))
        return std::nullopt;
    if (auto *exact = std::get_if<T>(&value))
        return std::move(*exact);
    // Widening goes one way: an integer 3 read as double gives 3.0, while a real 3.0 read as
    // qint64 throws "holds a real, not an integer".
    if constexpr (std::is_same_v<T, double>) {
        if (const auto *integer = std::get_if<qint64>(&value))
            return static_cast<double>(*integer);
    }
    throw SqlError(SqlError::kMisuse, QStringLiteral("Column \"%1\" holds %2, not %3")
                                          .arg(column, storageClassName(value), QString::fromLatin1(kindName<T>())));
}

template <class T>
T requireCell(const QString &column, Value value)
{
    auto result = convertCell<T>(column, std::move(value));
    if (!result)
        throw SqlError(SqlError::kMisuse, QStringLiteral("Column \"%1\" is NULL").arg(column));
    return *std::move(result);
}

void throwMissingColumn(const QString &column)
{
    throw SqlError(SqlError::kMisuse, QStringLiteral("The row has no column \"%1\"").arg(column));
}

Row::Row(std::shared_ptr<const QStringList> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

const Value &Row::value(const QString &column) const
{
    // The names are searched at every read, and the first of two equal names wins.
    const auto index = m_columns->indexOf(column);
    if (index < 0)
        throwMissingColumn(column);
    // Relies on the row having one value per column name, in the same order.
    return m_values[static_cast<std::size_t>(index)];
}

template <class T>
std::optional<T> Row::getOptional(const QString &column) const
{
    return convertCell<T>(column, value(column));
}

template <class T>
T Row::get(const QString &column) const
{
    return requireCell<T>(column, value(column));
}

// The conversion templates are declared in a header but defined here, and Cursor links against
// these instances. A new cell type has to be added to this list and to the Row lines below it.
#define TK_SQL_CELL_TYPE(T)                                                                                 \
    template std::optional<T> convertCell<T>(const QString &, Value);                                           \
    template T requireCell<T>(const QString &, Value);
TK_SQL_CELL_TYPE(QString)
TK_SQL_CELL_TYPE(qint64)
TK_SQL_CELL_TYPE(double)
TK_SQL_CELL_TYPE(QByteArray)
#undef TK_SQL_CELL_TYPE

template QString Row::get<QString>(const QString &) const;
template qint64 Row::get<qint64>(const QString &) const;
template double Row::get<double>(const QString &) const;
template QByteArray Row::get<QByteArray>(const QString &) const;
template std::optional<QString> Row::getOptional<QString>(const QString &) const;
template std::optional<qint64> Row::getOptional<qint64>(const QString &) const;
template std::optional<double> Row::getOptional<double>(const QString &) const;
template std::optional<QByteArray> Row::getOptional<QByteArray>(const QString &) const;

} // namespace tk::sql

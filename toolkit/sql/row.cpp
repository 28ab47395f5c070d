#include "toolkit/sql/row.h"

#include "toolkit/sql/sql_error.h"

namespace tk::sql {

namespace {

QString storageClassName(const Value &value)
{
    static const char *const names[] = {"NULL", "an integer", "a real", "a text", "a blob"};
    return QString::fromLatin1(names[value.index()]);
}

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

template <class T>
std::optional<T> convert(const QString &column, const Value &value)
{
    if (std::holds_alternative<std::nullptr_t>(value))
        return std::nullopt;
    if (const auto *exact = std::get_if<T>(&value))
        return *exact;
    if constexpr (std::is_same_v<T, double>) {
        if (const auto *integer = std::get_if<qint64>(&value))
            return static_cast<double>(*integer);
    }
    throw SqlError(SqlError::kMisuse, QStringLiteral("Column \"%1\" holds %2, not %3")
                                          .arg(column, storageClassName(value), QString::fromLatin1(kindName<T>())));
}

} // namespace

Row::Row(std::shared_ptr<const QStringList> columns, std::vector<Value> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

const Value &Row::value(const QString &column) const
{
    const auto index = m_columns->indexOf(column);
    if (index < 0)
        throw SqlError(SqlError::kMisuse, QStringLiteral("The row has no column \"%1\"").arg(column));
    return m_values[static_cast<std::size_t>(index)];
}

template <class T>
std::optional<T> Row::getOptional(const QString &column) const
{
    return convert<T>(column, value(column));
}

template <class T>
T Row::get(const QString &column) const
{
    auto result = getOptional<T>(column);
    if (!result)
        throw SqlError(SqlError::kMisuse, QStringLiteral("Column \"%1\" is NULL").arg(column));
    return *std::move(result);
}

template QString Row::get<QString>(const QString &) const;
template qint64 Row::get<qint64>(const QString &) const;
template double Row::get<double>(const QString &) const;
template QByteArray Row::get<QByteArray>(const QString &) const;
template std::optional<QString> Row::getOptional<QString>(const QString &) const;
template std::optional<qint64> Row::getOptional<qint64>(const QString &) const;
template std::optional<double> Row::getOptional<double>(const QString &) const;
template std::optional<QByteArray> Row::getOptional<QByteArray>(const QString &) const;

} // namespace tk::sql

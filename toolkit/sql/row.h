#pragma once
// One result row: its cells addressed by column name (or alias), read as typed values. A read
// of a missing column, of NULL where a value is required, or of a cell of another storage
// class throws SqlError, so that a reader fails as a whole instead of inventing a value.
#include "toolkit/sql/value.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace tk::sql {

class Row
{
public:
    // The column names are shared by every row of one result.
    Row(std::shared_ptr<const QStringList> columns, std::vector<Value> values);

    [[nodiscard]] const QStringList &columns() const { return *m_columns; }
    [[nodiscard]] const std::vector<Value> &values() const { return m_values; }
    [[nodiscard]] const Value &value(const QString &column) const;

    // T is QString, qint64, double (an integer cell converts) or QByteArray.
    template <class T>
    [[nodiscard]] T get(const QString &column) const;
    template <class T>
    [[nodiscard]] std::optional<T> getOptional(const QString &column) const;

private:
    std::shared_ptr<const QStringList> m_columns;
    std::vector<Value> m_values;
};

} // namespace tk::sql

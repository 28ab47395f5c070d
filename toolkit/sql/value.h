#pragma once
// One SQLite value: NULL, a 64-bit integer, a real, a text or a blob. Bound arguments and the
// cells of result rows are values.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <variant>

namespace tk::sql {

using Value = std::variant<std::nullptr_t, qint64, double, QString, QByteArray>;

} // namespace tk::sql

#pragma once
// How Row and Cursor turn one cell into the type a reader asks for, with one set of error
// texts for both.
#include "toolkit/sql/value.h"

#include <optional>

namespace tk::sql {

// NULL gives nullopt; a cell of another storage class throws SqlError naming the column.
template <class T>
[[nodiscard]] std::optional<T> convertCell(const QString &column, Value value);
// The same, but NULL throws too.
template <class T>
[[nodiscard]] T requireCell(const QString &column, Value value);
[[noreturn]] void throwMissingColumn(const QString &column);

} // namespace tk::sql

#pragma once
// The declared SQL type of a column.
namespace tk::sql {

enum class ColumnType { Text, Integer, Real };

} // namespace tk::sql

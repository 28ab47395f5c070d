#pragma once
// What the members directory sorts its members by; the table's headings offer it.
namespace oz::people {

enum class SortField { name, role, joined };

} // namespace oz::people

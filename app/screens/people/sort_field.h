#pragma once
// What the people tables sort their rows by; the tables' headings offer it. Members sort by
// name, role or joined; employees by name, department, role, status, shift or week.
namespace oz::people {

enum class SortField { name, role, joined, department, status, shift, week };

} // namespace oz::people

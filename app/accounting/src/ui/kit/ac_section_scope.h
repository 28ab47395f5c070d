#pragma once
// Which section a page belongs to: the section's page stack carries the section's label, and a
// page header finds it from any page on that stack (the first entry of its trail).
#include <QString>

#include <optional>

class QWidget;

namespace oz::accounting {

void setAcSectionScope(QWidget *stack, const QString &label);
// The label of the nearest section above `context`, or none outside every section.
[[nodiscard]] std::optional<QString> acSectionScopeOf(const QWidget *context);

} // namespace oz::accounting

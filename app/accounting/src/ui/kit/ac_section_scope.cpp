/*
 * Stores the label as a dynamic property on the widget and finds it by climbing the parents.
 */
#include "accounting/src/ui/kit/ac_section_scope.h"

#include <QVariant>
#include <QWidget>

namespace oz::accounting {
namespace {

constexpr const char *kSectionLabel = "acSectionLabel";

} // namespace

void setAcSectionScope(QWidget *stack, const QString &label)
{
    stack->setProperty(kSectionLabel, label);
}

std::optional<QString> acSectionScopeOf(const QWidget *context)
{
    for (const QWidget *each = context; each; each = each->parentWidget()) {
        const QVariant label = each->property(kSectionLabel);
        // An unset property is invalid, while an empty label is valid and ends the search.
        if (label.isValid())
            return label.toString();
    }
    return std::nullopt;
}

} // namespace oz::accounting

/*
 * Makes the ready-configured contact, project and currency fields; choices travel back through the
 * callback the caller passes in, and nothing is kept here.
 */
#include "accounting/src/ui/screens/trade/trade_fields.h"

#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"

#include <QStringList>

#include <utility>

namespace oz::accounting {

AcPickerField<Contact> *tradeContactField(TradeContactFieldParts parts)
{
    auto *field = new AcPickerField<Contact>({
        .label = std::move(parts.label),
        .labelOf = [](const Contact &contact) { return contact.name; },
        .subtitleOf =
            [](const Contact &contact) {
                // Email first, then tax number. Absent and empty ones are dropped before the join,
                // so a contact with only one of them shows it without a separator, and one with
                // neither gets an empty subtitle.
                QStringList details;
                for (const std::optional<QString> &detail : {contact.email, contact.taxNumber})
                    if (detail && !detail->isEmpty())
                        details << *detail;
                return details.join(QStringLiteral(" · "));
            },
        .onChanged = std::move(parts.onChanged),
        .hint = std::move(parts.hint),
        .clearable = parts.clearable,
    });
    // The name is read after the moves above, which took other members of parts and left this one
    // whole.
    field->setObjectName(parts.name);
    return field;
}

AcPickerField<Project> *tradeProjectField(std::function<void(const std::optional<Project> &)> onChanged)
{
    return new AcPickerField<Project>({
        .label = QStringLiteral("Project"),
        .labelOf = [](const Project &project) { return project.code + QStringLiteral(" · ") + project.name; },
        .onChanged = std::move(onChanged),
        .hint = QStringLiteral("None"),
        .clearable = true,
    });
}

AcTextField *tradeCurrencyField(const Money &money)
{
    // The code is read once, here: the disabled field does not follow a later change of money.
    return new AcTextField({.label = QStringLiteral("Currency"), .text = money.code(), .enabled = false});
}

} // namespace oz::accounting

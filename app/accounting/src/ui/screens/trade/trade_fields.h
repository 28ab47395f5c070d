#pragma once
// The fields the trade editors' "General" panels share: a contact picker that shows the
// contact's email and tax number under its name, the project picker ("None" while none is
// chosen) and the books' currency, which the form shows and does not change.
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/project.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

namespace oz::accounting {

class AcTextField;
class Money;
template<class T>
class AcPickerField;

// The record `id` names in `map`, if it is there.
template<class T>
std::optional<T> tradeFind(const QHash<QString, T> &map, const std::optional<QString> &id)
{
    return id && map.contains(*id) ? std::optional(map.value(*id)) : std::nullopt;
}

struct TradeContactFieldParts {
    QString label;
    QString hint;
    QString name;
    std::function<void(const std::optional<Contact> &)> onChanged;
    bool clearable = false;
};

[[nodiscard]] AcPickerField<Contact> *tradeContactField(TradeContactFieldParts parts);
[[nodiscard]] AcPickerField<Project> *tradeProjectField(std::function<void(const std::optional<Project> &)> onChanged);
[[nodiscard]] AcTextField *tradeCurrencyField(const Money &money);

} // namespace oz::accounting

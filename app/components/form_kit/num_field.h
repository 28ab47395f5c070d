#pragma once
// A labelled boxed input for quantities: only the digits 0 to 9 and "." stay of what is typed
// or pasted (it does not check that the rest is one number: callers validate and pass their
// message as the error), a number-sign icon, and the material's unit as an optional suffix.
//
//   auto *minimum = new NumField({.label = QStringLiteral("Minimum stock"), .hint = QStringLiteral("0"),
//                                 .suffix = material.unitShort,
//                                 .onChanged = [this](const QString &text) { validateMinimum(text); }});
#include "components/form_kit/boxed_field.h"

#include <functional>

namespace oz {

struct NumFieldParams {
    QString label;
    QString hint;
    bool required = false;
    QString suffix;
    std::optional<QString> error;
    std::function<void(const QString &)> onChanged;
};

class NumField final : public BoxedField
{
    Q_OBJECT
public:
    explicit NumField(NumFieldParams params, QWidget *parent = nullptr);
};

} // namespace oz

#pragma once
// One line of a detail panel: a muted label in a 120-point column and its value at the right.
#include "accounting/src/ui/kit/ac_text.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcKeyValue final : public QWidget
{
public:
    // Takes ownership of `value`.
    AcKeyValue(const QString &label, QWidget *value, QWidget *parent = nullptr);

    // The value as a right-aligned text, in `style` or 13-point ink2 of weight 500. The style is
    // read again at each change of look, so its colour is the look's.
    [[nodiscard]] static AcKeyValue *text(const QString &label, const QString &value, std::function<AcTextStyle()> style = {});
};

} // namespace oz::accounting

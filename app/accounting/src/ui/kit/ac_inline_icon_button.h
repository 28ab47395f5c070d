#pragma once
// A small round icon button inside a field's outline: the clear cross and the calendar of the
// date and picker fields. The icon is slate; the pointer shades a round area around it. It
// takes no keyboard focus, so Tab moves from field to field.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QAbstractButton>

#include <functional>

namespace oz::accounting {

class AcInlineIconButton final : public QAbstractButton
{
public:
    // `iconSide` pixels of icon with `padding` around it.
    AcInlineIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, int iconSide = 15, int padding = 3,
                       QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcIcon m_icon;
    int m_iconSide;
};

} // namespace oz::accounting

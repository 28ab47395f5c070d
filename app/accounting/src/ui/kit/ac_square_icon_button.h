#pragma once
// A 34-point square button holding one icon: the page header's back button. Compact, it is a
// 28-point icon without a frame, shaded under the pointer: a dialog's close cross.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QAbstractButton>

#include <functional>

namespace oz::accounting {

class AcSquareIconButton final : public QAbstractButton
{
public:
    AcSquareIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, QWidget *parent = nullptr);

    void setCompact(bool compact);
    // A button whose meaning flips, such as a marker that is on or off.
    void setIconKind(AcIcon icon, const QString &tooltip);
    [[nodiscard]] AcIcon iconKind() const { return m_icon; }

    [[nodiscard]] QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcIcon m_icon;
    bool m_compact = false;
};

} // namespace oz::accounting

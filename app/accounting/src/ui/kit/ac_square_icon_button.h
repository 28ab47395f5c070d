#pragma once
// A 34-point square button holding one icon: the page header's back button.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QAbstractButton>

#include <functional>

namespace oz::accounting {

class AcSquareIconButton final : public QAbstractButton
{
public:
    AcSquareIconButton(AcIcon icon, const QString &tooltip, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcIcon m_icon;
};

} // namespace oz::accounting

#pragma once
// One accounting icon as a view of a fixed square size, in a palette colour read at each paint.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcIconView final : public QWidget
{
public:
    AcIconView(AcIcon icon, int side, std::function<QColor()> color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcIcon m_icon;
    std::function<QColor()> m_color;
};

} // namespace oz::accounting

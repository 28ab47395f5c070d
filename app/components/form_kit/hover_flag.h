#pragma once
// The hovered flag every hoverable control of the kit keeps: set as the pointer enters the
// widget, cleared as it leaves, each time repainting the widget. A member of the widget it
// watches.
#include <QObject>

class QWidget;

namespace oz {

class HoverFlag final : public QObject
{
public:
    explicit HoverFlag(QWidget *widget);

    [[nodiscard]] bool isOn() const { return m_on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_widget;
    bool m_on = false;
};

} // namespace oz

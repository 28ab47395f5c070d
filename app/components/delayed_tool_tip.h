#pragma once
// A widget's tooltip after a delay of its own instead of the platform's: once the pointer has
// rested on the widget for `delay` (on a tk::Timer, so tests step it with a FakeClock) its
// tooltip text shows at the pointer. Leaving, pressing or hiding the widget cancels it, and an
// empty text shows nothing. Owned by the widget.
//
//   button->setToolTip(QStringLiteral("Move back to an earlier stage"));
//   new DelayedToolTip(button, std::chrono::milliseconds(400));
#include <QObject>

#include <chrono>

class QWidget;

namespace tk {
class Timer;
}

namespace oz {

class DelayedToolTip final : public QObject
{
public:
    DelayedToolTip(QWidget *widget, std::chrono::milliseconds delay);

    // Whether the pointer rests on the widget and the tip is still to come.
    [[nodiscard]] bool isPending() const;
    // Whether the tip was shown since the pointer came.
    [[nodiscard]] bool isShown() const { return m_shown; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show();
    void cancel();

    QWidget *m_widget;
    tk::Timer *m_timer;
    bool m_shown = false;
};

} // namespace oz

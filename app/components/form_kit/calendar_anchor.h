#pragma once
// The open-or-closed calendar of one date control: opens the popup anchored to the control
// (the direction decided at that moment), closes it, hands it the control's keys, and removes
// it when the control goes. Both date controls keep one.
#include "components/form_kit/calendar_popup.h"

#include <QObject>
#include <QPointer>

namespace oz {

class CalendarAnchor final : public QObject
{
    Q_OBJECT
public:
    // `changed` runs whenever the calendar opens or closes, so the control can repaint.
    CalendarAnchor(QWidget *control, ScreenTheme theme, std::function<void()> changed);
    ~CalendarAnchor() override;

    [[nodiscard]] bool isOpen() const { return !m_popup.isNull(); }
    [[nodiscard]] CalendarPopup *popup() const { return m_popup; }

    // Opens on `selected`'s month; a picked day goes to `onPicked` after the calendar closed.
    // Only the days from `firstDay` to `lastDay` can be picked when they are given.
    void open(std::optional<QDate> selected, std::function<void(QDate)> onPicked, std::optional<QDate> firstDay = std::nullopt,
              std::optional<QDate> lastDay = std::nullopt);
    void close();
    // Escape closes an open calendar; arrows, Page Up, Page Down and Enter go to it. True when
    // the key was used.
    bool handleKey(int key);

private:
    QWidget *m_control;
    ScreenTheme m_theme;
    std::function<void()> m_changed;
    QPointer<CalendarPopup> m_popup;
};

} // namespace oz

#pragma once
// A day shown as small text ("5 Mar 2025", or "Set Date") that a click changes through the
// month calendar: the inline date of detail panels. It shows the caller's day and follows each
// new one passed with setValue(), so a change made elsewhere replaces what it shows; a picked
// day is only reported. It cannot remove a day. Keyboard: Space or Enter open the calendar.
#include "components/form_kit/calendar_anchor.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

struct GhostDateInputParams {
    std::optional<QDate> value;
    std::function<void(QDate)> onChanged;
};

class GhostDateInput final : public QWidget
{
    Q_OBJECT
public:
    explicit GhostDateInput(GhostDateInputParams params, ScreenTheme theme = ScreenTheme::current(),
                            QWidget *parent = nullptr);

    void setValue(std::optional<QDate> value);
    [[nodiscard]] QString displayText() const;
    [[nodiscard]] bool isCalendarOpen() const { return m_calendar.isOpen(); }
    [[nodiscard]] CalendarPopup *calendar() const { return m_calendar.popup(); }
    void toggleCalendar();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    GhostDateInputParams m_params;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    CalendarAnchor m_calendar;
};

} // namespace oz

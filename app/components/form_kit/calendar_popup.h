#pragma once
// The month calendar that the date controls float above the window, anchored to the control:
// a header with the month and its arrows, the weekdays from Monday and the days of the month.
// It opens on the selected day's month (or this month) and keeps the month on show until it
// closes. A press anywhere outside it and its control asks it to close, and still reaches
// what was pressed. The control that opened it keeps the keyboard focus and hands it the keys:
// arrows move the marked day, Page Up and Page Down change the month, Enter picks.
//
//   m_popup = showCalendarPopup(this, {.selected = m_value,
//                                      .onPicked = [this](QDate day) { ...; closeCalendar(); },
//                                      .onClose = [this] { closeCalendar(); }}, m_theme);
#include "components/screen_theme.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QGridLayout;
class QLabel;

namespace oz {

class RoleButton;

struct CalendarPopupParams {
    bool openUpward = false;
    std::optional<QDate> selected;
    // The days that can be picked, both ends included; every day when unset.
    std::optional<QDate> firstDay;
    std::optional<QDate> lastDay;
    std::function<void(QDate)> onPicked;
    std::function<void()> onClose;
};

class CalendarPopup final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 272;
    static constexpr int kPadding = 14;
    static constexpr int kGap = 6;             // between the control and the panel
    static constexpr int kRoomNeededBelow = 338; // less than this free below opens it upward
    static constexpr int kShadowMargin = 12;   // around the panel, for its shadow

    CalendarPopup(QWidget *anchor, CalendarPopupParams params, ScreenTheme theme, QWidget *parent = nullptr);
    ~CalendarPopup() override;

    [[nodiscard]] QDate month() const { return m_month; }
    [[nodiscard]] bool opensUpward() const { return m_params.openUpward; }
    // The day the keyboard marks; picked by Enter.
    [[nodiscard]] QDate markedDay() const { return m_marked; }
    // The panel without its shadow margin, in this widget's coordinates.
    [[nodiscard]] QRect panelRect() const;

    void showNextMonth();
    void showPreviousMonth();
    [[nodiscard]] bool canPick(QDate day) const;
    // The keys of the control that opened it; true when used.
    bool handleKey(int key);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMonth(QDate month);
    void rebuildGrid();
    void mark(QDate day);

    QPointer<QWidget> m_anchor;
    CalendarPopupParams m_params;
    ScreenTheme m_theme;
    QDate m_month;
    QDate m_marked;
    QLabel *m_title;
    QWidget *m_days;
    QGridLayout *m_grid;
};

// Whether a popup for `anchor` opens upward: less than kRoomNeededBelow between the anchor's
// bottom edge and the bottom of its window.
[[nodiscard]] bool calendarOpensUpward(const QWidget *anchor);

// Decides the direction, then shows the popup in the overlay of `anchor`'s navigator (or of its
// window when it is in none), its right edge on the anchor's. The overlay owns it.
CalendarPopup *showCalendarPopup(QWidget *anchor, CalendarPopupParams params, ScreenTheme theme);
// Removes a popup shown by showCalendarPopup; a popup already gone is ignored.
void closeCalendarPopup(CalendarPopup *popup);

} // namespace oz

#pragma once
// A date a form takes only from the calendar: a box that shows the chosen day as
// "05 / 03 / 2026" (or its hint) with a calendar mark at its end. A click opens the calendar
// on today, within the field's first and last days; a picked day goes to the owner, who passes
// it back with setDate. Dismissing the calendar changes nothing. It takes no typing and no
// focus, and offers no way to clear the day.
#include "components/screen_theme.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class CalendarAnchor;

class PickedDateField final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString hint = QStringLiteral("dd / mm / yyyy");
        QDate firstDay{2020, 1, 1};
        QDate lastDay{2100, 1, 1};
        std::function<void(QDate)> onPicked;
    };

    explicit PickedDateField(Params params, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setDate(std::optional<QDate> date);
    [[nodiscard]] std::optional<QDate> date() const { return m_date; }
    // What the box shows: the day, or empty with the hint.
    [[nodiscard]] QString text() const;
    [[nodiscard]] CalendarAnchor *calendar() const { return m_calendar; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Params m_params;
    ScreenTheme m_theme;
    std::optional<QDate> m_date;
    CalendarAnchor *m_calendar;
};

} // namespace oz

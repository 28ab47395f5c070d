#pragma once
// The overview timeline's day header: "TASK NAME" over the name column, then one cell per day
// from the chart's first day, with the weekday and the day of the month. Today's cell is tinted
// blue and weekends are set apart; today is read at each paint, so a view left open past
// midnight marks the new day while its first day stays.
#include "components/screen_theme.h"

#include <QDate>
#include <QWidget>

#include <optional>

namespace oz {

class TimelineDayHeader final : public QWidget
{
    Q_OBJECT
public:
    TimelineDayHeader(QDate firstDay, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QDate firstDay() const { return m_firstDay; }
    // The column of today (0 for the first day), or none when today is off the chart.
    [[nodiscard]] std::optional<int> todayColumn() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QDate m_firstDay;
    ScreenTheme m_theme;
};

} // namespace oz

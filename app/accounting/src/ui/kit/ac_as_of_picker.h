#pragma once
// The as-at button of reports taken on one day: "As at " and the day in the book's format,
// opening the calendar on that day (1 January 2000 to 1 January 2100); a picked day goes to
// the callback, and the page sets it again.
//
//   auto *asAt = new AcAsOfPicker({.day = m_day, .onChanged = [this](QDate day) { setDay(day); }});
#include "components/role_button.h"

#include <QDate>
#include <QWidget>

#include <functional>

namespace oz {
class CalendarAnchor;
}

namespace oz::accounting {


struct AcAsOfPickerParams {
    QDate day;
    std::function<void(QDate)> onChanged;
};

class AcAsOfPicker final : public QWidget
{
    Q_OBJECT
public:
    explicit AcAsOfPicker(AcAsOfPickerParams params, QWidget *parent = nullptr);

    void setDay(QDate day);
    [[nodiscard]] QDate day() const { return m_params.day; }
    [[nodiscard]] RoleButton *button() const { return m_button; }
    [[nodiscard]] CalendarAnchor *calendar() const { return m_calendar; }
    void openCalendar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AcAsOfPickerParams m_params;
    RoleButton *m_button;
    CalendarAnchor *m_calendar;
};

} // namespace oz::accounting

#pragma once
// The range picker's month: a header with the previous and next month buttons around the
// month's English name and year, the weekday initials from Monday, and always six weeks of
// days, the neighbouring months' days filling the first and last rows. It paints the choice
// it is given (start, end, the band between them, the hovered preview, today's ring) and
// reports taps, the day under the pointer and month changes; the picker decides what they do.
#include "accounting/src/ui/kit/ac_range_choice.h"
#include "components/role_button.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz::accounting {


struct AcMonthGridHooks {
    std::function<void(QDate)> onTap;
    std::function<void(std::optional<QDate>)> onHover;
    std::function<void(int months)> onMonthStep; // -1: previous, 1: next
};

class AcMonthGrid final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWeeks = 6;
    static constexpr int kDayHeight = 34;
    static constexpr int kHeaderHeight = 34;
    static constexpr int kWeekdayHeight = 22;

    AcMonthGrid(const AcRangeChoice *choice, AcMonthGridHooks hooks, QWidget *parent = nullptr);

    // The Monday on or before the first of the shown month.
    [[nodiscard]] QDate firstShownDay() const;
    // Where `day` is drawn; empty when it is not on show.
    [[nodiscard]] QRect dayRect(QDate day) const;
    [[nodiscard]] std::optional<QDate> dayAt(QPoint point) const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] RoleButton *previousButton() const { return m_previous; }
    [[nodiscard]] RoleButton *nextButton() const { return m_next; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] qreal cellWidth() const;
    void paintDay(QPainter &painter, QDate day, QDate today) const;
    void reportHover(std::optional<QDate> day);

    const AcRangeChoice *m_choice;
    AcMonthGridHooks m_hooks;
    RoleButton *m_previous;
    RoleButton *m_next;
    std::optional<QDate> m_hovered;
};

} // namespace oz::accounting

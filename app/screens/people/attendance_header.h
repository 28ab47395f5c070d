#pragma once
// The attendance desk's header, 56 high on white: an ID-badge mark, "Reception", a green pill
// "<in> of <all> in" once anyone is listed, and at the right a small busy mark while the list
// loads (fading in and out) and today's date ("Fri 18 Dec"), as of when the header was built.
#include "components/screen_theme.h"

#include <QWidget>

class QLabel;

namespace oz::people {

class AttendanceBusyMark;

class AttendanceHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 56;

    explicit AttendanceHeader(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(int checkedIn, int total, bool loading);

    [[nodiscard]] QLabel *presence() const { return m_presence; }
    [[nodiscard]] AttendanceBusyMark *busy() const { return m_busy; }
    [[nodiscard]] QLabel *date() const { return m_date; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLabel *m_presence;
    AttendanceBusyMark *m_busy;
    QLabel *m_date;
};

} // namespace oz::people

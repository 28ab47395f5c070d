#pragma once
// The details panel's check-in or check-out button, drawn as the desk's rows draw theirs: it
// turns to a spinning ring while the employee's request runs and ignores clicks meanwhile.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz::people {

class AttendanceSpin;

class CheckInOutButton final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit CheckInOutButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(bool checkedIn, bool pending);
    [[nodiscard]] bool checkedIn() const { return m_checkedIn; }
    [[nodiscard]] bool pending() const { return m_pending; }
    [[nodiscard]] QSize sizeHint() const override { return {104, 28}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    AttendanceSpin *m_spin;
    bool m_checkedIn = false;
    bool m_pending = false;
};

} // namespace oz::people

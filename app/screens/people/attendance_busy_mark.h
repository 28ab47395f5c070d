#pragma once
// The header's 12-point spinner: it fades in over 200 ms while the list loads, turns meanwhile,
// and fades out when the load ends; it keeps its place in the row, so nothing beside it moves.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {
class ClockTween;
}

namespace oz::people {

class AttendanceSpin;

class AttendanceBusyMark final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFade{200};

    explicit AttendanceBusyMark(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setBusy(bool busy);
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] qreal opacity() const;
    [[nodiscard]] QSize sizeHint() const override { return {12, 12}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    ClockTween *m_fade;
    AttendanceSpin *m_spin;
    bool m_busy = false;
};

} // namespace oz::people

#pragma once
// The thin progress bar of a page whose work has no known length: a blue segment that runs
// across a light track, over and over, while the bar is running; an empty strip otherwise.
#include "components/screen_theme.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

class IndeterminateBar final : public QWidget
{
    Q_OBJECT
public:
    explicit IndeterminateBar(ScreenTheme theme, QWidget *parent = nullptr);

    void setRunning(bool running);
    [[nodiscard]] bool isRunning() const { return m_running; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_running = false;
    qreal m_phase = 0;
    QVariantAnimation *m_run;
};

} // namespace oz

#pragma once
// The task page's track of five milestones: dots joined by four connectors, each dot's short
// name under it. Dots before the current one are done (blue with a check), the current one
// wears its stage's ground, ring and icon, later ones lie ahead in grey. While the track takes
// taps, a click on a dot that takes taps reports that dot's stage.
#include "components/screen_theme.h"
#include "enums/task_status.h"

#include <QWidget>

#include <array>

namespace oz {

class TaskMilestoneDots final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDot = 32;

    explicit TaskMilestoneDots(ScreenTheme theme, QWidget *parent = nullptr);

    using Taps = std::array<bool, 5>;

    void render(int current, Taps taps);
    [[nodiscard]] bool takesTap(int index) const { return m_taps.at(std::size_t(index)); }
    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] QRect dotRect(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void tapped(TaskStatus stage);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] int dotAt(const QPoint &point) const;

    ScreenTheme m_theme;
    int m_current = 0;
    Taps m_taps{};
};

} // namespace oz

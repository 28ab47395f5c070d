#pragma once
// A chart's growth into place: a progress from 0 to 1 over its time on an ease-out cubic, run
// when the chart is first shown (a page builds a new chart for new figures). Each frame calls
// the chart back.
#include <QObject>

#include <chrono>
#include <functional>

class QVariantAnimation;
class QWidget;

namespace oz::accounting {

class ChartGrowth final : public QObject
{
public:
    ChartGrowth(QWidget *chart, std::chrono::milliseconds duration, std::function<void()> onFrame);

    [[nodiscard]] qreal progress() const { return m_progress; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVariantAnimation *m_animation;
    std::function<void()> m_onFrame;
    qreal m_progress = 0;
    bool m_shown = false;
};

} // namespace oz::accounting

#pragma once
// A chart's growth into place: a progress from 0 to 1 over its time on an ease-out cubic, run
// when the chart is first shown and again whenever the data's signature changes; anything else
// keeps the finished state. Each frame calls the chart back.
#include <QObject>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

class QVariantAnimation;
class QWidget;

namespace oz::accounting {

class ChartGrowth final : public QObject
{
public:
    ChartGrowth(QWidget *chart, std::chrono::milliseconds duration, std::function<void()> onFrame);

    [[nodiscard]] qreal progress() const { return m_progress; }
    [[nodiscard]] bool isRunning() const;
    // Starts again from 0 when `signature` differs from the last one followed.
    void follow(std::size_t signature);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restart();

    QVariantAnimation *m_animation;
    std::function<void()> m_onFrame;
    std::optional<std::size_t> m_signature;
    qreal m_progress = 0;
    bool m_shown = false;
};

} // namespace oz::accounting

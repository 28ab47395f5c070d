#pragma once
// A loading bar inside a line of text: a rounded bar whose fill swings between two slate greys
// on an ease-in-out sine, each way in `halfPeriod`, on the toolkit's clock. The batch history
// shows two of them where a task is still to come, and one where its project is.
#include "components/skeletons/pulse.h"

namespace oz {

class InlineSkeletonBar final : public PulseBox
{
    Q_OBJECT
public:
    InlineSkeletonBar(int width, int height, qreal radius, std::chrono::milliseconds halfPeriod, ScreenTheme theme,
                      QWidget *parent = nullptr);

    // The fill now.
    [[nodiscard]] QColor fill() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
};

// The task's placeholder: a 150 × 11 bar over an 80 × 18 one, 6 points apart.
[[nodiscard]] QWidget *inlineSkeletonPair(const ScreenTheme &theme);
// The project's placeholder: one 70 × 18 bar.
[[nodiscard]] InlineSkeletonBar *inlineSkeletonChip(const ScreenTheme &theme);

} // namespace oz

#pragma once
// A loading placeholder: a rounded box with a light band sweeping across it from left to right
// once every 1250 ms, stepped on the toolkit clock while it is shown (a test drives it with
// tk::FakeClock). Nothing here asks the platform to reduce motion: the sweep always runs.
#include <toolkit/async/timer.h>

#include <QDateTime>
#include <QWidget>

namespace oz::accounting {

inline constexpr int kAcSkeletonPeriodMs = 1250;

class AcSkeleton final : public QWidget
{
    Q_OBJECT
public:
    AcSkeleton(int width, int height, QWidget *parent = nullptr);

    // Where the sweep is, 0 to 1.
    [[nodiscard]] qreal phase() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    tk::Timer m_ticker;
    QDateTime m_start;
};

} // namespace oz::accounting

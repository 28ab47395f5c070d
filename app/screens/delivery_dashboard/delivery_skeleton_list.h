#pragma once
// What the delivery dashboard shows while its first load runs: three card-shaped placeholders,
// 12 apart, each a 4-point bar and light bones pulsing between 0.35 and 0.80 opacity every
// 900 ms.
#include "components/screen_theme.h"
#include "components/skeletons/pulse.h"

#include <QWidget>

namespace oz {

class DeliverySkeletonCard final : public PulseBox
{
    Q_OBJECT
public:
    static constexpr int kHeight = 154;
    static constexpr std::chrono::milliseconds kPulse{900};

    explicit DeliverySkeletonCard(ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class DeliverySkeletonList final : public QWidget
{
    Q_OBJECT
public:
    explicit DeliverySkeletonList(ScreenTheme theme, QWidget *parent = nullptr);
};

} // namespace oz

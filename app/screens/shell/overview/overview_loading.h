#pragma once
// The overview's first wait, centred: a blue ring 26 points across with a 2.5-point stroke,
// 14 points of space and "Loading your overview…" in grey.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class ProgressRing;

class OverviewLoading final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("Loading your overview…");
    static constexpr int kRingDiameter = 26;
    static constexpr qreal kRingStroke = 2.5;
    static constexpr int kTextGap = 14;

    explicit OverviewLoading(ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const ProgressRing *ring() const { return m_ring; }
    // Where the text stands, below the ring.
    [[nodiscard]] QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenTheme m_theme;
    ProgressRing *m_ring;
};

} // namespace oz

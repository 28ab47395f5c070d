#pragma once
// The discussion list's loading placeholder: eight painted rows from the top (a group's first
// row, with an avatar circle and a header of two bars, at every third row, continuation rows
// between), their bars swept by one darker band every 1.5 s. Row i appears i × 50 ms after the
// placeholder is shown, and in every sweep fades in over its first 30 %.
#include "components/screen_theme.h"

#include <QElapsedTimer>
#include <QWidget>

class QVariantAnimation;

namespace oz {

class SkeletonMessageList final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 8;
    static constexpr int kSweepMs = 1500;
    static constexpr int kAppearStepMs = 50;

    explicit SkeletonMessageList(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Where the sweep stands, 0 to 1.
    [[nodiscard]] qreal sweep() const { return m_sweep; }
    // The opacity row `index` is drawn at now.
    [[nodiscard]] qreal rowOpacity(int index) const;
    [[nodiscard]] static bool isContinuationRow(int index) { return index % 3 != 0; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void paintShimmerBox(QPainter &painter, const QRectF &box, qreal radius) const;

    ScreenTheme m_theme;
    QVariantAnimation *m_shimmer;
    QElapsedTimer m_shown;
    qreal m_sweep = 0;
};

} // namespace oz

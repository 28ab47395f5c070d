#pragma once
// The print scheduler's two tabs, "Pending" and "Scheduled", each with a pill that counts its
// tasks, painted in one row: the chosen tab in the primary colour over a sliding underline.
// A tap or the arrow keys choose a tab; the page sets the counts and the chosen tab.
#include "components/screen_theme.h"
#include "components/tap_strip.h"

#include <QVariantAnimation>

#include <array>

namespace oz {

class ScheduleTabBar final : public TapStrip
{
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    explicit ScheduleTabBar(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] int count(int tab) const { return m_counts.at(std::size_t(tab)); }
    // Chooses `tab`; the underline slides there unless `animated` is false.
    void setCurrent(int tab, bool animated = true);
    void setCounts(int pending, int scheduled);
    [[nodiscard]] QSize sizeHint() const override;

signals:
    void tabChosen(int tab);

protected:
    [[nodiscard]] int segmentCount() const override { return 2; }
    [[nodiscard]] QRect segmentRect(int index) const override;
    void segmentTapped(int index) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void paintTab(QPainter &painter, int tab, qreal chosen) const;

    ScreenTheme m_theme;
    int m_current = 0;
    std::array<int, 2> m_counts{};
    // The underline's place: 0 under Pending, 1 under Scheduled.
    qreal m_underline = 0;
    QVariantAnimation m_slide;
};

} // namespace oz

/*
 * Builds the overview's placeholder cards out of pulsing bars and still boxes. The base paints the
 * card's surface and border and holds the theme, and each subclass fills the card once, in its
 * constructor, through a layout. From then on the pulsing bars repaint themselves, while a chart's
 * bar rows place their two parts by hand on each resize.
 */
#include "components/skeletons/skeleton_cards.h"

#include "components/skeletons/pulse.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// A still rounded box: the icon tile, the outlined button, the rule.
class StillBox final : public QWidget
{
public:
    // An empty function means no fill or no outline, and a negative width fixes the height alone,
    // leaving the width to the layout. The colours are asked for at each paint, not stored.
    StillBox(QSize size, qreal radius, std::function<QColor()> fill, std::function<QColor()> outline, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_radius(radius)
        , m_fill(std::move(fill))
        , m_outline(std::move(outline))
    {
        if (size.width() >= 0)
            setFixedSize(size);
        else
            setFixedHeight(size.height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_outline ? QPen(m_outline(), 1) : QPen(Qt::NoPen));
        painter.setBrush(m_fill ? QBrush(m_fill()) : QBrush(Qt::NoBrush));
        // A 1-point pen is centred on its path, so the half-point inset keeps the whole outline
        // inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
    }

private:
    qreal m_radius;
    std::function<QColor()> m_fill;
    std::function<QColor()> m_outline;
};

// A label bar and a bar whose width is a share of what the label leaves.
class BarRow final : public QWidget
{
public:
    static constexpr int kLabelWidth = 100;
    static constexpr int kGap = 10;

    BarRow(qreal share, const ScreenTheme &theme, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_share(share)
        , m_label(new PulseLight(kLabelWidth, 11, 6, theme, this))
        , m_bar(new PulseLight(-1, 22, 8, theme, this))
    {
        setFixedHeight(22);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_label->move(0, (height() - m_label->height()) / 2);
        // A row 310 wide leaves 200 beside the label and gap, so a share of 0.75 gives a bar of
        // 150. A row narrower than 110 leaves 0, never a negative width.
        const int left = qMax(0, width() - kLabelWidth - kGap);
        m_bar->setGeometry(kLabelWidth + kGap, 0, int(left * m_share), 22);
    }

private:
    qreal m_share;
    PulseLight *m_label;
    PulseLight *m_bar;
};

} // namespace

SkeletonCard::SkeletonCard(int padding, ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setContentsMargins(padding, padding, padding, padding);
}

void SkeletonCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

KpiCardSkeleton::KpiCardSkeleton(ScreenTheme theme, QWidget *parent) : SkeletonCard(16, std::move(theme), parent)
{
    using namespace tk::layout;
    setObjectName(QStringLiteral("kpiCardSkeleton"));
    // The theme parameter has been moved into the base by now, so it is read back from m_theme.
    const ScreenTheme &t = m_theme;
    // Capturing t copies the theme it refers to, so the closure holds no reference into the card.
    auto *tile = new StillBox({36, 36}, 8, [t] { return t(t.dark() ? colours::kBorder : colours::kSurfaceMuted); }, {});
    Column{noMargin,
           Row{noMargin, tile, stretch, new PulseLight(14, 14, 6, t)},
           Space{12},
           new PulseLight(48, 26, 5, t),
           Space{8},
           new PulseLight(80, 11, 6, t),
           Space{8},
           new PulseLight(60, 10, 6, t)}
        .attachTo(this);
    // The Space items are meant to be the only vertical gaps, so the layout's own spacing is
    // cleared, which is possible only after attachTo has installed the layout.
    layout()->setSpacing(0);
    layout()->setContentsMargins(contentsMargins());
}

ChartCardSkeleton::ChartCardSkeleton(int chartHeight, ScreenTheme theme, QWidget *parent) : SkeletonCard(18, std::move(theme), parent)
{
    using namespace tk::layout;
    setObjectName(QStringLiteral("chartCardSkeleton"));
    const ScreenTheme &t = m_theme;
    auto *button = new StillBox({24, 24}, 8, {}, [t] { return t(colours::kBorder); });
    auto *rule = new StillBox({-1, 1}, 0, [t] { return t(colours::kSurfaceMuted); }, {});
    auto *chart = new QWidget;
    chart->setFixedHeight(chartHeight);
    auto *bars = new QVBoxLayout;
    bars->setContentsMargins(0, 0, 0, 0);
    bars->setSpacing(0);
    for (const qreal share : kBarShares) {
        bars->addWidget(new BarRow(share, t));
        // Each row takes 22 points and the gap after it 14, so the five need 180; the stretch
        // below takes what is left of chartHeight and keeps the rows at the top.
        bars->addSpacing(14);
    }
    bars->addStretch();
    // The rows were created without a parent; installing the layout makes them children of chart,
    // which then owns them.
    chart->setLayout(bars);
    Column{noMargin,
           Row{noMargin, Column{noMargin, new PulseLight(120, 13, 6, t), Space{6}, new PulseLight(160, 11, 6, t)}, stretch, button},
           Space{16},
           rule,
           Space{16},
           chart}
        .attachTo(this);
    layout()->setSpacing(0);
    layout()->setContentsMargins(contentsMargins());
}

} // namespace oz

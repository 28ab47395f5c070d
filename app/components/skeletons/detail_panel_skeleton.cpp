#include "components/skeletons/detail_panel_skeleton.h"

#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

#include <QLinearGradient>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kHighlightBand = 0.35; // of the width
constexpr int kSkeletonInset = space::k16;

} // namespace

DetailPanelSkeleton::DetailPanelSkeleton(bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_compact(compact)
    , m_theme(std::move(theme))
    , m_started(tk::Clock::current().now())
    , m_tick(new tk::Timer(this))
{
    setObjectName(QStringLiteral("detailPanelSkeleton"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tick->setSingleShot(false);
    m_tick->setInterval(kTick);
    connect(m_tick, &tk::Timer::timeout, this, qOverload<>(&QWidget::update));
    m_tick->start();
}

QSize DetailPanelSkeleton::sizeHint() const
{
    return {kWidth, 720};
}

qreal DetailPanelSkeleton::sweep() const
{
    const qint64 at = m_started.msecsTo(tk::Clock::current().now()) % kSweep.count();
    return qreal(at) / qreal(kSweep.count());
}

std::vector<QRectF> DetailPanelSkeleton::blocks() const
{
    const qreal left = kSkeletonInset + (m_compact ? 0 : 1);
    const qreal right = width() - kSkeletonInset;
    const qreal wide = right - left;
    std::vector<QRectF> shapes{
        // The toolbar: close square, breadcrumb, discussion and delete buttons.
        {left, 10, 28, 28},
        {left + 40, 18, 120, 12},
        {right - 28 - 8 - 96, 10, 96, 28},
        {right - 28, 10, 28, 28},
        // The header: title, stage pill, hint.
        {left, 62, 220, 20},
        {left, 94, 112, 24},
        {right - 110, 100, 110, 12},
    };
    // Six equal milestone bars.
    const qreal gap = 6;
    const qreal bar = (wide - 5 * gap) / 6;
    for (int i = 0; i < 6; ++i)
        shapes.emplace_back(left + i * (bar + gap), 132, bar, 6);
    // Three tab labels.
    for (int i = 0; i < 3; ++i)
        shapes.emplace_back(left + i * 84, 166, 60, 12);
    // A section header and four property rows: label block and value block.
    shapes.emplace_back(left, 210, 110, 12);
    for (int i = 0; i < 4; ++i) {
        const qreal y = 246 + i * 38;
        shapes.emplace_back(left, y, 72, 12);
        shapes.emplace_back(left + 108, y, std::min<qreal>(160, wide - 108), 12);
    }
    // A second section header and a card.
    shapes.emplace_back(left, 410, 140, 12);
    shapes.emplace_back(left, 440, wide, 96);
    // The action bar at the foot: a square button and a wide one.
    const qreal foot = height() - kSkeletonInset - 40;
    shapes.emplace_back(left, foot, 40, 40);
    shapes.emplace_back(left + 52, foot, wide - 52, 40);
    return shapes;
}

void DetailPanelSkeleton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Compact, it lies on the page's own ground, as the panel does.
    if (!m_compact) {
        painter.fillRect(rect(), m_theme(colours::kSurface));
        painter.fillRect(QRect(0, 0, 1, height()), m_theme(colours::kBorder));
    }
    // One gradient over the whole width, so the highlight crosses every block at once.
    const QColor base = m_theme(colours::kBorder);
    const QColor highlight = m_theme(colours::kPage);
    const qreal band = kHighlightBand * width();
    const qreal centre = -band + sweep() * (width() + 2 * band);
    QLinearGradient gradient(centre - band, 0, centre + band, 0);
    gradient.setColorAt(0, base);
    gradient.setColorAt(0.5, highlight);
    gradient.setColorAt(1, base);
    gradient.setSpread(QGradient::PadSpread);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    for (const QRectF &block : blocks())
        painter.drawRoundedRect(block, radius::k6, radius::k6);
}

} // namespace oz

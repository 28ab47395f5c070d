/*
 * Centres a progress ring and a line of text as one block: resizeEvent places the ring, and
 * textRect takes the text's place from the ring's geometry.
 */
#include "screens/shell/overview/overview_loading.h"

#include "components/progress_ring.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
QFont overviewLoadingFont() { return AppFonts::ui(13, 500); }
} // namespace

// m_theme is declared before m_ring, so it copies the theme before the ring's argument moves it
// away.
OverviewLoading::OverviewLoading(ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(theme), m_ring(new ProgressRing(colours::kPrimary, kRingStroke, kRingDiameter, std::move(theme), this))
{
    setObjectName(QStringLiteral("overviewLoading"));
    m_ring->setFixedSize(kRingDiameter, kRingDiameter);
}

QRect OverviewLoading::textRect() const
{
    // QRect::bottom() is the last row inside the ring, hence the 1 before the gap.
    return {0, m_ring->geometry().bottom() + 1 + kTextGap, width(), QFontMetrics(overviewLoadingFont()).height()};
}

void OverviewLoading::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The ring, the gap and the text make one block, centred as a whole.
    const int block = kRingDiameter + kTextGap + QFontMetrics(overviewLoadingFont()).height();
    // With a height of 200 and a text height of 16 the block is 56, so the ring starts at y = 72.
    m_ring->move((width() - kRingDiameter) / 2, (height() - block) / 2);
}

void OverviewLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(overviewLoadingFont());
    painter.drawText(textRect(), Qt::AlignHCenter | Qt::AlignTop, kText);
}

} // namespace oz

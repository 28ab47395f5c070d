#include "screens/shell/overview/overview_loading.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QTimer>

namespace oz {

OverviewLoading::OverviewLoading(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("overviewLoading"));
    auto *spin = new QTimer(this);
    connect(spin, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % 12;
        update();
    });
    spin->start(80);
}

void OverviewLoading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(width() / 2.0 - 14, height() / 2.0 - 34, 28, 28);
    painter.setPen(QPen(m_theme(colours::kPrimary), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(ring, -m_step * 30 * 16, 270 * 16);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(AppFonts::ui(13, 500));
    painter.drawText(QRectF(0, ring.bottom() + 12, width(), 20), Qt::AlignCenter, kText);
}

} // namespace oz

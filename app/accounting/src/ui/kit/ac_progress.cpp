/*
 * Separates the decision from the drawing: acProgressFill turns a fraction into a share and a
 * colour, and paintEvent draws that over the track.
 */
#include "accounting/src/ui/kit/ac_progress.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

#include <cmath>

namespace oz::accounting {

AcProgressFill acProgressFill(qreal fraction, std::optional<QColor> color)
{
    // Comparisons with NaN are false, so std::clamp would hand it on as the share.
    if (std::isnan(fraction))
        return {0, color.value_or(AcColors::blue())};
    // The level is judged before clamping: 1.2 gives a full red bar, 0.9 an amber one, and exactly
    // 0.85 is still blue.
    const QColor byLevel = fraction > 1 ? AcColors::red() : fraction > 0.85 ? AcColors::amber() : AcColors::blue();
    return {std::clamp<qreal>(fraction, 0, 1), color.value_or(byLevel)};
}

AcProgress::AcProgress(qreal fraction, std::optional<QColor> color, QWidget *parent)
    : QWidget(parent), m_fraction(fraction), m_color(std::move(color))
{
    setObjectName(QStringLiteral("acProgress"));
    setFixedHeight(5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AcProgress::paintEvent(QPaintEvent *)
{
    const AcProgressFill now = fill();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(AcColors::slate100());
    painter.drawRoundedRect(QRectF(rect()), 2, 2);
    if (now.share <= 0)
        return;
    painter.setBrush(now.color);
    painter.drawRoundedRect(QRectF(0, 0, width() * now.share, height()), 2, 2);
}

} // namespace oz::accounting

/*
 * Keeps two counts and paints them as a grey circle, a green arc over it and the percentage as
 * text; setCounts() only stores and asks for a repaint.
 */
#include "screens/projects/completion_ring.h"

#include "core/theme/theme_tokens.h"
#include "screens/projects/project_details_rules.h"

#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

constexpr int kCompletionRingSide = 64;
constexpr double kCompletionRingLine = 6;
constexpr QRgb kCompletionRingDone = 0xFF059669;
constexpr QRgb kCompletionRingTrack = 0xFFF1F5F9;

} // namespace

CompletionRing::CompletionRing(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("completionRing"));
    setFixedSize(kCompletionRingSide, kCompletionRingSide);
}

void CompletionRing::setCounts(int done, int count)
{
    m_done = done;
    m_count = count;
    update();
}

QString CompletionRing::percentText() const
{
    return QString::number(completionPercent(m_done, m_count)) + QLatin1Char('%');
}

void CompletionRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the ellipse, so half its width plus one pixel, 4 in all, keeps the
    // line inside the widget.
    const double inset = kCompletionRingLine / 2 + 1;
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    painter.setPen(QPen(m_theme(kCompletionRingTrack), kCompletionRingLine));
    painter.drawEllipse(ring);
    if (m_done > 0 && m_count > 0) {
        painter.setPen(QPen(m_theme(kCompletionRingDone), kCompletionRingLine, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arcs in sixteenths of a degree from three o'clock, and negative spans run
        // clockwise. One of four done starts at the top and spans -1440, a quarter turn; more done
        // than counted stops at a full circle.
        painter.drawArc(ring, 90 * 16, -int(360 * 16 * std::min(1.0, double(m_done) / m_count)));
    }
    painter.setPen(m_theme(colours::kInk));
    painter.setFont(type::heading());
    painter.drawText(rect(), Qt::AlignCenter, percentText());
}

} // namespace oz

/*
 * Draws a pill-shaped button whose selection is fixed when it is built: the flag decides font
 * weight, fill and ink, and no setter changes it, so a new choice needs a new pill. Hovering
 * changes only the frame.
 */
#include "screens/task_panel/quote_option_pill.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kQuotePillHeight = 28;

} // namespace

QuoteOptionPill::QuoteOptionPill(const QString &objectName, const QString &label, bool selected, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_selected(selected)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(objectName);
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFont(AppFonts::ui(12.5, selected ? 600 : 500));
    setFixedHeight(kQuotePillHeight);
}

QSize QuoteOptionPill::sizeHint() const
{
    // Measured in the font set by the constructor, so the heavier weight of a selected pill is
    // allowed for.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 2 * space::k12, kQuotePillHeight};
}

void QuoteOptionPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRgb frame = m_selected || m_hover.isOn() ? colours::kPrimary : colours::kBorder;
    painter.setPen(QPen(m_theme(frame), 1));
    painter.setBrush(m_theme(m_selected ? colours::kPrimarySoft : colours::kSurface));
    // Half a pixel in on each side keeps the 1-wide frame unclipped; at height 28 the pill is 27
    // high with radius 13.5.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(m_theme(m_selected ? colours::kPrimary : colours::kInk));
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(m_theme(colours::kPrimary), 1.5));
        painter.setBrush(Qt::NoBrush);
        // The focus ring lies 1.5 inside the frame, and its radius shrinks by as much, to 12, so
        // the curves stay parallel.
        painter.drawRoundedRect(pill.adjusted(1.5, 1.5, -1.5, -1.5), pill.height() / 2 - 1.5, pill.height() / 2 - 1.5);
    }
}

} // namespace oz

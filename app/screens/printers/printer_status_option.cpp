/*
 * One number, m_level, carries the whole look from unchosen (0) to chosen (1). setChosen starts an
 * animation that writes it and asks for a repaint, and paintEvent mixes colours, border width,
 * shadow and check from it. A click does not choose the row by itself: whoever listens to the
 * button's signals has to call setChosen.
 */
#include "screens/printers/printer_status_option.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_icons.h"

#include <QPainter>

namespace oz {

// Built on the first call and shared afterwards, so the reference stays valid.
// PrinterStatus::error has no entry and cannot be picked from this list.
const std::vector<PrinterStatusOptionLook> &printerStatusOptionLooks()
{
    static const std::vector<PrinterStatusOptionLook> choices{
        {PrinterStatus::active, QStringLiteral("Active"), QStringLiteral("Ready to receive print jobs"), printerIcons::kCheckCircle,
         0xFF10B981, 0xFFECFDF5},
        {PrinterStatus::maintenance, QStringLiteral("Maintenance"), QString::fromUtf8("Under service \u2013 not accepting jobs"),
         printerIcons::kWrench, 0xFFF59E0B, 0xFFFEF3C7},
        {PrinterStatus::offline, QStringLiteral("Offline"), QStringLiteral("Powered off or unreachable"), printerIcons::kPower,
         0xFF94A3B8, 0xFFF1F5F9},
    };
    return choices;
}

PrinterStatusOption::PrinterStatusOption(PrinterStatusOptionLook choice, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_choice(std::move(choice))
    , m_theme(theme)
    , m_ease(this)
{
    // Read from m_choice, because the parameter has been moved from by now.
    setObjectName(QStringLiteral("statusOption_") + m_choice.title);
    // paintEvent draws the title itself; the button's text serves accessibility tools.
    setText(m_choice.title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ease.setDuration(200);
    connect(&m_ease, &QVariantAnimation::valueChanged, this, [this](const QVariant &level) {
        m_level = level.toReal();
        update();
    });
}

void PrinterStatusOption::setChosen(bool chosen)
{
    // Without this, a repeated call with the same value would start the animation again.
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    m_ease.stop();
    // Starting from the current level avoids a jump when the choice flips midway: unchosen at 0.6,
    // it eases from 0.6 to 0.
    m_ease.setStartValue(m_level);
    m_ease.setEndValue(chosen ? 1.0 : 0.0);
    m_ease.start();
}

QSize PrinterStatusOption::sizeHint() const
{
    return {300, kHeight};
}

void PrinterStatusOption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = m_theme(m_choice.accent);
    // Leaves room for the border and, below, for the shadow. At a height of 64 the box runs from
    // 1.5 to 59.5 and the shadow, 3 lower, ends at 62.5.
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -4.5);
    if (m_level > 0) {
        QColor shadow = accent;
        shadow.setAlphaF(0.18 * m_level);
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawRoundedRect(box.translated(0, 3), radius::k12, radius::k12);
    }
    QColor halfAccent = accent;
    halfAccent.setAlphaF(0.5);
    painter.setPen(QPen(mixedColour(m_theme(colours::kBorder), halfAccent, m_level), 1 + 0.5 * m_level));
    painter.setBrush(mixedColour(m_theme(colours::kSurface), m_theme(m_choice.tint), m_level));
    painter.drawRoundedRect(box, radius::k12, radius::k12);

    const QColor idle = m_theme(colours::kInkMuted);
    paintLineDrawing(painter, m_choice.icon, QRectF(box.left() + 16, box.center().y() - 11, 22, 22), mixedColour(idle, accent, m_level));
    const qreal textLeft = box.left() + 52;
    // 52 covers the icon with its margins and 44 the check with a gap of 8. The space for the
    // check is kept even when unchosen, so the text does not move. At a width of 300 the text gets
    // 297 - 96 = 201.
    const qreal textWidth = box.width() - 52 - 44;
    painter.setFont(AppFonts::ui(14, 600));
    painter.setPen(mixedColour(m_theme(colours::kInk), accent, m_level));
    painter.drawText(QRectF(textLeft, box.top() + 10, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter, m_choice.title);
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    // The caption font must be set before this, as the cut is measured with the painter's current
    // font.
    painter.drawText(QRectF(textLeft, box.top() + 30, textWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(painter.font()).elidedText(m_choice.subtitle, Qt::ElideRight, textWidth));
    if (m_level > 0) {
        // Fades the disc and its mark together. It stays set on the painter, so anything drawn
        // after this would fade too.
        painter.setOpacity(m_level);
        const QRectF check(box.right() - 36, box.center().y() - 11, 22, 22);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(check);
        paintLineDrawing(painter, printerIcons::kCheck, check.adjusted(4, 4, -4, -4), QColor::fromRgba(colours::kOnPrimary));
    }
}

} // namespace oz

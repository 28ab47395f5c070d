/*
 * Draws a one-line pill whose mark, text and colours come from a Look. The two factories fill in a
 * Look for the common cases, and the setters swap text or look later. sizeHint() and paintEvent()
 * lay out the same run of inset, mark, gap and text, so a change to one must be made in the other.
 */
#include "screens/printers/printer_pill.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {
namespace {

constexpr int kHeight = 26;
constexpr int kMark = 14; // the icon's side; a dot is 6

} // namespace

PrinterPill *PrinterPill::status(const QString &label, QRgb colour, ScreenTheme theme)
{
    // Fill and border of 0 tell paintEvent to derive both from the ink, so one colour sets the
    // whole pill.
    auto *pill = new PrinterPill(label, {.ink = colour, .fill = 0, .border = 0, .bold = true}, std::move(theme));
    pill->setObjectName(QStringLiteral("statusPill"));
    return pill;
}

PrinterPill *PrinterPill::info(const char *icon, const QString &text, ScreenTheme theme)
{
    auto *pill = new PrinterPill(text, {.ink = colours::kInkMuted, .fill = colours::kSurface, .border = colours::kBorder, .icon = icon},
                                 std::move(theme));
    pill->setObjectName(QStringLiteral("infoChip"));
    return pill;
}

PrinterPill::PrinterPill(const QString &text, Look look, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_look(look)
    , m_theme(std::move(theme))
{
    // Fixed both ways, the pill gets exactly its sizeHint in a layout, which is why the setters
    // call updateGeometry().
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PrinterPill::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    updateGeometry();
    update();
}

void PrinterPill::setLook(Look look)
{
    m_look = look;
    updateGeometry();
    update();
}

// Hides QWidget::font(), so a font set on the widget has no effect; measuring and painting share
// this one.
QFont PrinterPill::font() const
{
    return AppFonts::ui(12, m_look.bold ? 700 : 500);
}

QSize PrinterPill::sizeHint() const
{
    const int mark = m_look.icon ? kMark : 6;
    return {space::k10 + mark + space::k6 + QFontMetrics(font()).horizontalAdvance(m_text) + space::k10, kHeight};
}

void PrinterPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = m_theme(m_look.ink);
    // Half a pixel in, the 1-wide outline falls on whole pixels instead of blurring over two.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(m_look.border ? m_theme(m_look.border) : faded(ink, 0.3), 1));
    painter.setBrush(m_look.fill ? m_theme(m_look.fill) : faded(ink, 0.1));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    qreal x = space::k10;
    if (m_look.icon) {
        paintLineDrawing(painter, m_look.icon, QRectF(x, (height() - kMark) / 2.0, kMark, kMark), ink);
        x += kMark;
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        // At the height of 26 the dot spans 10 to 16, and the icon above spans 6 to 20.
        painter.drawEllipse(QRectF(x, height() / 2.0 - 3, 6, 6));
        x += 6;
    }
    painter.setFont(font());
    // Text that is not bold takes its own soft colour, while the mark keeps the ink.
    painter.setPen(m_look.bold ? ink : m_theme(colours::kInkSoft));
    painter.drawText(QRectF(x + space::k6, 0, width() - x - space::k6, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

} // namespace oz

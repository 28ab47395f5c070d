/*
 * Draws a number in a small pill, as a widget or straight into another view's painter.
 * paintEvent() goes through paintCount(), which picks the colours, to paintPill(), which draws any
 * text in given ones.
 */
#include "components/dashboard/dash_counter_pill.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
// Shared by widthFor() and paintPill(): measured in another font, the digits might not fit.
QFont dashPillFont() { return type::badge(); }
} // namespace

DashCounterPill::DashCounterPill(qint64 count, std::optional<QColor> colour, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_count(count), m_colour(std::move(colour)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashCounterPill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int DashCounterPill::widthFor(qint64 count)
{
    // Eight points of space on each side, and never narrower than 22: digits 5 wide would give 21
    // and get 22, digits 14 wide get 30.
    return std::max(22, QFontMetrics(dashPillFont()).horizontalAdvance(QString::number(count)) + 16);
}

QSize DashCounterPill::sizeHint() const { return {widthFor(m_count), 20}; }

void DashCounterPill::paintPill(QPainter &painter, const QRectF &box, const QString &text, const QColor &ink, const QColor &fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // A radius of half the height makes the ends half circles, 10 for a pill 20 high.
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setPen(ink);
    painter.setFont(dashPillFont());
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void DashCounterPill::paintCount(QPainter &painter, const QRectF &box, qint64 count, const std::optional<QColor> &colour,
                                 const ScreenTheme &theme)
{
    // A given colour is used for the digits as it is, past the theme, with a softer form of it as
    // the fill. Without one, both come from the theme's neutral colours.
    const QColor ink = colour ? *colour : theme(colours::kInkMuted);
    const QColor fill = colour ? DashTheme::accentSoft(*colour) : theme(colours::kBorder);
    paintPill(painter, box, QString::number(count), ink, fill);
}

void DashCounterPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCount(painter, QRectF(rect()), m_count, m_colour, m_theme);
}

} // namespace oz

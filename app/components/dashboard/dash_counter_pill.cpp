#include "components/dashboard/dash_counter_pill.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
QFont dashPillFont() { return AppFonts::ui(11, 700); }
} // namespace

DashCounterPill::DashCounterPill(qint64 count, std::optional<QColor> colour, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_count(count), m_colour(std::move(colour)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashCounterPill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DashCounterPill::sizeHint() const
{
    const int text = QFontMetrics(dashPillFont()).horizontalAdvance(QString::number(m_count));
    return {std::max(22, text + 16), 20};
}

void DashCounterPill::paintPill(QPainter &painter, const QRectF &box, const QString &text, const QColor &ink, const QColor &fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setPen(ink);
    painter.setFont(dashPillFont());
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void DashCounterPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor ink = m_colour ? *m_colour : m_theme(colours::kInkMuted);
    const QColor fill = m_colour ? DashTheme::accentSoft(*m_colour) : m_theme(colours::kBorder);
    paintPill(painter, QRectF(rect()), QString::number(m_count), ink, fill);
}

} // namespace oz

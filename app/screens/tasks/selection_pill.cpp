/*
 * Measures and draws the badge from one title font, so that `paint` fills the box `size` gives
 * callers for their layout, and turns an enumerated value's text into the title.
 */
#include "screens/tasks/selection_pill.h"

#include "core/theme/app_fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kSideInset = 7;
constexpr qreal kTopInset = 2.5;

QFont titleFont()
{
    return AppFonts::ui(10.5, 700);
}

} // namespace

QString formatTitle(const QString &value)
{
    // Without a full stop lastIndexOf gives -1, and the whole text is kept.
    QString title = value.mid(value.lastIndexOf(QLatin1Char('.')) + 1);
    if (title.isEmpty())
        return title;
    // Going backwards, an inserted space shifts only letters already looked at.
    for (qsizetype i = title.size() - 1; i > 0; --i) {
        const QChar before = title[i - 1], at = title[i];
        if (before >= QLatin1Char('a') && before <= QLatin1Char('z') && at >= QLatin1Char('A') && at <= QLatin1Char('Z'))
            title.insert(i, QLatin1Char(' '));
    }
    title[0] = title[0].toUpper();
    return title;
}

namespace SelectionPill {

QSizeF size(const QString &title)
{
    const QFontMetricsF metrics(titleFont());
    // The last 2 leave a point on each side for the ring.
    return {metrics.horizontalAdvance(title) + 2 * kSideInset + 2, metrics.height() + 2 * kTopInset + 2};
}

void paint(QPainter &painter, const QPointF &at, const QString &title, const QColor &ink, const QColor &fill, const QColor &ring)
{
    const QRectF badge(at, size(title));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, 1));
    painter.setBrush(fill);
    // Half a point in, the ring of width 1 stays inside the badge.
    painter.drawRoundedRect(badge.adjusted(0.5, 0.5, -0.5, -0.5), badge.height() / 2, badge.height() / 2);
    painter.setFont(titleFont());
    painter.setPen(ink);
    painter.drawText(badge, Qt::AlignCenter, title);
    painter.restore();
}

} // namespace SelectionPill

} // namespace oz

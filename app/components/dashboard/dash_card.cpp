/*
 * Puts one child on a rounded, bordered surface with a faint shadow. The surface and the shape of
 * a top band are static functions, so views that paint whole cards get the same look without a
 * widget.
 */
#include "components/dashboard/dash_card.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz {

DashCard::DashCard(QWidget *child, int padding, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashCard"));
    auto *column = new QVBoxLayout(this);
    // One point more at the foot for the shadow.
    column->setContentsMargins(padding + 1, padding + 1, padding + 1, padding + 2);
    column->addWidget(child);
}

void DashCard::paintSurface(QPainter &painter, const QRectF &bounds, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a point for the border and one more below for the shadow: in bounds 50 high the card
    // ends at 48.5 and its shadow, one lower, at 49.5.
    const QRectF card = bounds.adjusted(0.5, 0.5, -0.5, -1.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(QColor::fromRgba(colours::kShadow), 0.02));
    painter.drawRoundedRect(card.translated(0, 1), kRadius, kRadius);
    painter.setBrush(theme(colours::kSurface));
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.drawRoundedRect(card, kRadius, kRadius);
    painter.restore();
}

QPainterPath DashCard::bandPath(const QRectF &box, bool roundBottom)
{
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    // Uniting with a plain rectangle over the lower half squares the bottom corners only. In a box
    // 40 high it covers the last 20 points, well over the 12 of the corners.
    if (!roundBottom) {
        QPainterPath square;
        square.addRect(QRectF(box.left(), box.center().y(), box.width(), box.height() / 2));
        path = path.united(square);
    }
    return path;
}

void DashCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSurface(painter, QRectF(rect()), m_theme);
}

} // namespace oz

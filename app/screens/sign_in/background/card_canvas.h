#pragma once
// The drawing vocabulary of the backdrop's demo cards: the card surface with its shadows,
// pills, dots and single lines of text. Colours are given already toned by the caller.
#include "components/screen_theme.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QString>

#include <optional>

namespace oz::card_canvas {

// Whether `local`, in the painter's current coordinates, reaches into `region`, given in the
// view's coordinates. Most repaints of the backdrop are a small part of a card: what lies wholly
// outside them is not even laid out. A pixel of margin keeps antialiased edges.
[[nodiscard]] bool reaches(const QPainter &painter, const QRegion &region, const QRectF &local);
// White card, one-point border, a soft shadow and, when given, a glow of that colour.
void surface(QPainter &painter, const QRectF &rect, const ScreenTheme &theme, qreal radius = 14,
             std::optional<QColor> glow = std::nullopt);
// A fully rounded pill.
void pill(QPainter &painter, const QRectF &rect, const QColor &fill);
void dot(QPainter &painter, QPointF centre, qreal diameter, const QColor &colour);
// One line of text in `box`, cut with an ellipsis when too long. Returns the width drawn.
qreal text(QPainter &painter, const QRectF &box, const QString &line, const QFont &font, const QColor &colour,
           Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
[[nodiscard]] qreal textWidth(const QString &line, const QFont &font);
[[nodiscard]] QFont font(qreal pixelSize, int weight = 400);
// A pill sized to `label` with its left edge at x, or its right edge at x when `fromRight`.
QRectF labelPill(QPainter &painter, qreal x, qreal centreY, const QString &label, const QFont &font,
                 const QColor &textColour, const QColor &fill, bool fromRight);

} // namespace oz::card_canvas

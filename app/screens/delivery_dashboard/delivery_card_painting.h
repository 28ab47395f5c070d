#pragma once
// The painted pieces the delivery dashboard's cards and its confirmation sheet share: the pill
// (a dot and a label in the accent on its ground), a project's colour dot and name, the entrance
// of a card and the project a card names.
#include "components/screen_theme.h"

#include <QColor>
#include <QHash>
#include <QString>

class QPainter;
class QRectF;

namespace oz {

struct DeliveryProject {
    QString name;
    QColor colour;
};
using DeliveryProjects = QHash<QString, DeliveryProject>;

[[nodiscard]] qreal deliveryPillWidth(const QString &label);
// Paints the pill with its top left at `left`, `top`, 24 high.
void paintDeliveryPill(QPainter &painter, qreal left, qreal top, const QString &label, const QColor &accent, const QColor &ground);
void paintDeliveryProjectLine(QPainter &painter, const QRectF &line, const DeliveryProject &project, const ScreenTheme &theme);
// Sets the painter for a card at `entrance` (0..1) of its way in: fading in, rising from 6 % of
// its height below its place.
void applyDeliveryEntrance(QPainter &painter, double entrance, qreal cardHeight);

} // namespace oz

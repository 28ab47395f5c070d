#include "components/app_icon.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <memory>

namespace oz {

namespace {

// Stroke drawings on a 24 × 24 grid; "C" stands for the colour.
const char *drawing(AppIcon icon)
{
    switch (icon) {
    case AppIcon::Person:
        return R"(<circle cx="12" cy="8" r="4"/><path d="M4 21c0-4.4 3.6-7 8-7s8 2.6 8 7"/>)";
    case AppIcon::Envelope:
        return R"(<rect x="3" y="5" width="18" height="14" rx="2.5"/><path d="M3.5 7.5l8.5 6 8.5-6"/>)";
    case AppIcon::Lock:
        return R"(<rect x="4.5" y="10.5" width="15" height="10.5" rx="2.5"/><path d="M8 10.5V7.5a4 4 0 0 1 8 0v3"/>)"
               R"(<path d="M12 14.5v2.5"/>)";
    case AppIcon::Eye:
        return R"(<path d="M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z"/>)"
               R"(<circle cx="12" cy="12" r="3"/>)";
    case AppIcon::EyeOff:
        return R"(<path d="M2.5 12s3.5-6.5 9.5-6.5 9.5 6.5 9.5 6.5-3.5 6.5-9.5 6.5S2.5 12 2.5 12z"/>)"
               R"(<circle cx="12" cy="12" r="3"/><path d="M4 4l16 16"/>)";
    case AppIcon::Laptop:
        return R"(<rect x="4.5" y="5" width="15" height="10.5" rx="1.5"/><path d="M2.5 19h19"/>)";
    case AppIcon::Phone:
        return R"(<rect x="7" y="2.5" width="10" height="19" rx="2.5"/><path d="M11 18h2"/>)";
    case AppIcon::Check:
        return R"(<path d="M5 12.5l4.5 4.5L19 7.5"/>)";
    case AppIcon::Cross:
        return R"(<path d="M6.5 6.5l11 11M17.5 6.5l-11 11"/>)";
    case AppIcon::Printer:
        return R"(<path d="M7 9V3.5h10V9"/><rect x="3" y="9" width="18" height="8" rx="2"/>)"
               R"(<rect x="7" y="14" width="10" height="6.5" rx="1"/>)";
    case AppIcon::Inventory:
        return R"(<path d="M3.5 7.5L12 3.5l8.5 4v9L12 20.5l-8.5-4z"/><path d="M3.5 7.5l8.5 4 8.5-4M12 11.5v9"/>)";
    case AppIcon::Receipt:
        return R"(<path d="M6 2.5h12v19l-3-2-3 2-3-2-3 2z"/><path d="M9 7.5h6M9 11.5h6M9 15.5h3.5"/>)";
    case AppIcon::Kanban:
        return R"(<rect x="3.5" y="4" width="4.5" height="13" rx="1"/><rect x="9.75" y="4" width="4.5" height="8.5" rx="1"/>)"
               R"(<rect x="16" y="4" width="4.5" height="16" rx="1"/>)";
    }
    return "";
}

QSvgRenderer &renderer(const char *lines, const QColor &colour)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    const QString key = QStringLiteral("%1:%2").arg(QString::fromLatin1(lines)).arg(colour.rgba(), 8, 16);
    auto found = cache.find(key);
    if (found == cache.end()) {
        const QString svg = QStringLiteral(
                                R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="24" height="24">)"
                                R"(<g fill="none" stroke="%1" stroke-opacity="%2" stroke-width="1.8" )"
                                R"(stroke-linecap="round" stroke-linejoin="round">%3</g></svg>)")
                                .arg(colour.name(QColor::HexRgb))
                                .arg(colour.alphaF())
                                .arg(QString::fromLatin1(lines));
        found = cache.insert(key, std::make_shared<QSvgRenderer>(svg.toUtf8()));
    }
    return **found;
}

} // namespace

void paintAppIcon(QPainter &painter, AppIcon icon, const QRectF &bounds, const QColor &colour)
{
    paintLineDrawing(painter, drawing(icon), bounds, colour);
}

void paintLineDrawing(QPainter &painter, const char *lines, const QRectF &bounds, const QColor &colour)
{
    const qreal side = qMin(bounds.width(), bounds.height());
    const QRectF square(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    renderer(lines, colour).render(&painter, square);
    painter.restore();
}

QIcon appIcon(AppIcon icon, const QColor &colour, int side)
{
    return lineDrawingIcon(drawing(icon), colour, side);
}

QIcon lineDrawingIcon(const char *lines, const QColor &colour, int side)
{
    QIcon result;
    for (const qreal ratio : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintLineDrawing(painter, lines, QRectF(0, 0, side, side), colour);
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

} // namespace oz

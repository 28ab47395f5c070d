#pragma once
// What the chart tests share: a painter drawn into a clear image to be read by pixel, colours
// compared with some slack for antialiasing, and pointer moves sent straight to a chart.
#include "accounting/src/domain/money.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include <cstdlib>

namespace oz::accounting::chart_test {

inline const Money kChartMoney(QStringLiteral("AED"), 2);

// How far a chart has grown into place, from its growth animation; 1 for a chart that does not grow.
inline double growthOf(const QWidget &chart)
{
    const auto *growth = chart.findChild<QVariantAnimation *>(QStringLiteral("chartGrowth"));
    return growth ? growth->currentValue().toDouble() : 1.0;
}

inline bool grown(const QWidget &chart)
{
    const auto *growth = chart.findChild<QVariantAnimation *>(QStringLiteral("chartGrowth"));
    return !growth || (growth->state() == QAbstractAnimation::Stopped && growth->currentValue().toDouble() == 1.0);
}

template <typename Painter>
QImage painted(const Painter &painter, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter canvas(&image);
    painter.paint(canvas, QSizeF(size));
    canvas.end();
    return image;
}

// Within `slack` on each channel, alpha included.
inline bool near(QColor actual, QColor expected, int slack = 24)
{
    return std::abs(actual.red() - expected.red()) <= slack && std::abs(actual.green() - expected.green()) <= slack &&
           std::abs(actual.blue() - expected.blue()) <= slack && std::abs(actual.alpha() - expected.alpha()) <= slack;
}

inline QColor at(const QImage &image, int x, int y) { return image.pixelColor(x, y); }

// Pixels of row `y` from `fromX` to `toX` (exclusive) near `color`.
inline int countInRow(const QImage &image, int y, int fromX, int toX, QColor color)
{
    int count = 0;
    for (int x = fromX; x < toX; ++x)
        count += near(image.pixelColor(x, y), color) ? 1 : 0;
    return count;
}

// Pixels with anything drawn, inside `area`.
inline int inkIn(const QImage &image, QRect area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    return count;
}

inline void hover(QWidget *chart, QPointF where)
{
    QMouseEvent move(QEvent::MouseMove, where, chart->mapToGlobal(where), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
}

inline void leave(QWidget *chart)
{
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(chart, &left);
}

inline void clickAt(QWidget *chart, QPointF where)
{
    const QPointF global = chart->mapToGlobal(where);
    QMouseEvent press(QEvent::MouseButtonPress, where, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, where, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &release);
}

} // namespace oz::accounting::chart_test

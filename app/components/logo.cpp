/*
 * Draws the logo from an SVG renderer that is a child of the widget. The box is fixed once, from
 * sizeHint(), and each paint renders the vector anew at that size.
 */
#include "components/logo.h"

#include "core/assets/app_assets.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace oz {

Logo::Logo(std::optional<qreal> size, QWidget *parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(AppAssets::file(QStringLiteral("assets/icons/logo.svg")), this))
    , m_size(size)
{
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    setFixedSize(sizeHint());
}

QSize Logo::sizeHint() const
{
    if (m_size) {
        // Rounded to the nearest whole pixel: 23.5 gives a side of 24.
        const int side = int(std::lround(*m_size));
        return {side, side};
    }
    return m_renderer->defaultSize();
}

bool Logo::isLoaded() const
{
    return m_renderer->isValid();
}

void Logo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&painter, QRectF(rect()));
}

} // namespace oz

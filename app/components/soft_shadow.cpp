#include "components/soft_shadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <array>
#include <cmath>
#include <vector>

namespace oz {

namespace {

// One horizontal and one vertical box pass over the alpha channel; three of them approximate
// a Gaussian of the given radius.
void boxBlurAlpha(std::vector<float> &alpha, int width, int height, int radius)
{
    if (radius <= 0)
        return;
    std::vector<float> line(size_t(std::max(width, height)));
    const float norm = 1.0f / float(2 * radius + 1);
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            float sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += (k >= 0 && k < length) ? at(i, k) : 0.0f;
            for (int k = 0; k < length; ++k) {
                line[size_t(k)] = sum * norm;
                const int out = k - radius;
                const int in = k + radius + 1;
                sum += (in < length ? at(i, in) : 0.0f) - (out >= 0 ? at(i, out) : 0.0f);
            }
            for (int k = 0; k < length; ++k)
                at(i, k) = line[size_t(k)];
        }
    };
    pass(height, width, [&](int y, int x) -> float & { return alpha[size_t(y * width + x)]; });
    pass(width, height, [&](int x, int y) -> float & { return alpha[size_t(y * width + x)]; });
}

// Three box passes of radius r spread like a Gaussian of sigma sqrt(r(r+1)); a blur radius b
// is taken as sigma 0.577·b + 0.5, the usual reading of a CSS-style blur.
int passRadiusFor(qreal blur)
{
    return std::max(0, int(std::lround(blur * 0.57735)));
}

int marginFor(qreal blur)
{
    return 3 * passRadiusFor(blur) + 1;
}

QImage blurredShape(QSize shape, qreal radius, qreal blur, QColor colour)
{
    const int margin = marginFor(blur);
    const int width = shape.width() + 2 * margin;
    const int height = shape.height() + 2 * margin;
    QImage mask(width, height, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::color1); // a mask: only coverage is kept, so any opaque brush serves
        painter.drawRoundedRect(QRectF(margin, margin, shape.width(), shape.height()), radius, radius);
    }
    std::vector<float> alpha(size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alpha[size_t(y * width + x)] = float(mask.constScanLine(y)[x]);
    const int passRadius = passRadiusFor(blur);
    for (int i = 0; i < 3; ++i)
        boxBlurAlpha(alpha, width, height, passRadius);

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgba();
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int a = std::clamp(int(alpha[size_t(y * width + x)] * float(qAlpha(rgb)) / 255.0f), 0, 255);
            row[x] = qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), a));
        }
    }
    return image;
}

// The cached shape's side: its own when short, else just long enough that the line through its
// middle sees neither corner through the blur. Past its corners a blurred rounded rectangle is
// the same all along each side, so that line, stretched, draws the rest.
int cachedSide(int side, qreal radius, int margin)
{
    return std::min(side, 2 * (int(std::ceil(radius)) + margin) + 1);
}

// Where the cached image's pixels go along one axis, in pixels from the image's start: the
// part before its middle line, the middle line stretched by `extra`, and the part after it.
struct Slices {
    int count = 1;
    std::array<int, 4> source{};
    std::array<int, 4> target{};
};

Slices slicesFor(int length, int extra)
{
    if (extra <= 0)
        return {1, {0, length}, {0, length}};
    const int middle = length / 2;
    return {3, {0, middle, middle + 1, length}, {0, middle, middle + 1 + extra, length + extra}};
}

} // namespace

void paintSoftShadow(QPainter &painter, const QRectF &rect, qreal radius, const SoftShadow &shadow)
{
    const QRectF shape = rect.adjusted(-shadow.spread, -shadow.spread, shadow.spread, shadow.spread);
    if (shape.width() <= 0 || shape.height() <= 0 || shadow.colour.alpha() == 0)
        return;
    const qreal scale = painter.device() ? painter.device()->devicePixelRatioF() * painter.transform().m11() : 1.0;
    const QSize pixels = (shape.size() * scale).toSize();
    const qreal pixelBlur = shadow.blur * scale;
    const qreal pixelRadius = std::max(0.0, radius + shadow.spread) * scale;
    const int margin = marginFor(pixelBlur);
    const QSize cached(cachedSide(pixels.width(), pixelRadius, margin), cachedSide(pixels.height(), pixelRadius, margin));
    const QString key = QStringLiteral("oz-shadow:%1x%2:%3:%4:%5")
                            .arg(cached.width())
                            .arg(cached.height())
                            .arg(pixelRadius, 0, 'f', 1)
                            .arg(pixelBlur, 0, 'f', 1)
                            .arg(shadow.colour.rgba(), 8, 16);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap::fromImage(blurredShape(cached, pixelRadius, pixelBlur, shadow.colour));
        QPixmapCache::insert(key, pixmap);
    }
    const QPointF origin = shape.topLeft() + shadow.offset - QPointF(margin, margin) / scale;
    const Slices across = slicesFor(pixmap.width(), pixels.width() - cached.width());
    const Slices down = slicesFor(pixmap.height(), pixels.height() - cached.height());
    // Pixel for pixel, so the pieces meet without a seam: no smoothing, no soft edges (the
    // image's own edges are transparent).
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (int row = 0; row < down.count; ++row) {
        for (int column = 0; column < across.count; ++column) {
            const QRectF source(QPointF(across.source[size_t(column)], down.source[size_t(row)]),
                                QPointF(across.source[size_t(column) + 1], down.source[size_t(row) + 1]));
            const QRectF target(origin + QPointF(across.target[size_t(column)], down.target[size_t(row)]) / scale,
                                origin + QPointF(across.target[size_t(column) + 1], down.target[size_t(row) + 1]) / scale);
            painter.drawPixmap(target, pixmap, source);
        }
    }
    painter.restore();
}

} // namespace oz

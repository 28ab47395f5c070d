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

// The pixels from the start of a side up to its middle line, which the cached quarter keeps.
int quarterSide(int side)
{
    return side / 2 + 1;
}

// The top left quarter (see quarterSide) of the blurred shape.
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

    // Only the top left quarter, its middle lines included: the blur of a rounded rectangle is
    // the same mirrored across either middle line, so the rest is drawn from it mirrored.
    QImage image(quarterSide(width), quarterSide(height), QImage::Format_ARGB32_Premultiplied);
    const QRgb rgb = colour.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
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

// Where the whole blurred shape's pixels go along one axis, in pixels from its start, and where
// in the cached quarter they come from: the part before the middle line as it is, the middle
// line stretched by `extra`, and the part after it, which is the part before it mirrored.
struct Slice {
    int source = 0;
    int sourceEnd = 0;
    int target = 0;
    int targetEnd = 0;
    bool mirrored = false;
};

std::array<Slice, 3> slicesFor(int length, int extra)
{
    const int middle = length / 2;
    return {Slice{0, middle, 0, middle, false}, Slice{middle, middle + 1, middle, middle + 1 + extra, false},
            Slice{0, length - middle - 1, middle + 1 + extra, length + extra, true}};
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
    const std::array<Slice, 3> across = slicesFor(cached.width() + 2 * margin, pixels.width() - cached.width());
    const std::array<Slice, 3> down = slicesFor(cached.height() + 2 * margin, pixels.height() - cached.height());
    // Pixel for pixel, so the pieces meet without a seam: no smoothing, no soft edges (the
    // image's own edges are transparent).
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QTransform placed = painter.worldTransform();
    for (const Slice &row : down) {
        for (const Slice &column : across) {
            if (row.sourceEnd <= row.source || column.sourceEnd <= column.source)
                continue;
            const QRectF source(QPointF(column.source, row.source), QPointF(column.sourceEnd, row.sourceEnd));
            const QRectF target(origin + QPointF(column.target, row.target) / scale,
                                origin + QPointF(column.targetEnd, row.targetEnd) / scale);
            // A mirrored piece is drawn through a reflection across its own middle.
            QTransform mirror;
            mirror.translate(column.mirrored ? target.left() + target.right() : 0, row.mirrored ? target.top() + target.bottom() : 0);
            mirror.scale(column.mirrored ? -1 : 1, row.mirrored ? -1 : 1);
            painter.setWorldTransform(mirror * placed);
            painter.drawPixmap(target, pixmap, source);
        }
    }
    painter.restore();
}

} // namespace oz

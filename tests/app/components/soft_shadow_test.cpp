// Soft shadows are drawn from a cached quarter of the blurred shape: the pieces drawn as they
// are, mirrored and stretched must meet without a seam and keep the shadow's symmetry.
#include "components/soft_shadow.h"

#include <QImage>
#include <QPainter>
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <ostream>

namespace oz::test {
namespace {

struct ShadowCase {
    const char *name;
    QSizeF card; // at (80, 60), in a picture with as much room on the other sides
    qreal radius;
    SoftShadow shadow;
    qreal pixelRatio;
};

void PrintTo(const ShadowCase &c, std::ostream *out)
{
    *out << c.name;
}

class SoftShadowPieces : public testing::TestWithParam<ShadowCase>
{
protected:
    static QImage painted(const ShadowCase &c)
    {
        QPixmapCache::clear();
        QImage picture(((c.card + QSizeF(160, 120)) * c.pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(c.pixelRatio);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paintSoftShadow(painter, QRectF(QPointF(80, 60), c.card), c.radius, c.shadow);
        return picture;
    }
};

TEST_P(SoftShadowPieces, MeetWithoutASeamAndMirrorEachOther)
{
    const ShadowCase c = GetParam();
    const QImage picture = painted(c);
    const int width = picture.width();
    const int height = picture.height();
    int alphaMax = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            alphaMax = std::max(alphaMax, qAlpha(picture.pixel(x, y)));
    EXPECT_GT(alphaMax, 0) << "a shadow is painted";
    // Rounded rectangles rasterise a level or so apart left and right; a missing or doubled
    // line of pieces would be a whole step of the blur.
    int worst = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            worst = std::max({worst, std::abs(alpha - qAlpha(picture.pixel(width - 1 - x, y))),
                              std::abs(alpha - qAlpha(picture.pixel(x, height - 1 - y)))});
        }
    EXPECT_LE(worst, 1) << "left against right and top against bottom";
    // Along the middle of each side the shadow is the same all the way: the stretched line.
    const int middleRow = height / 2;
    const int middleColumn = width / 2;
    for (int x = width / 2 - 20; x <= width / 2 + 20; ++x)
        EXPECT_EQ(picture.pixel(x, 2), picture.pixel(middleColumn, 2)) << "top side at " << x;
    for (int y = height / 2 - 20; y <= height / 2 + 20; ++y)
        EXPECT_EQ(picture.pixel(2, y), picture.pixel(2, middleRow)) << "left side at " << y;
}

INSTANTIATE_TEST_SUITE_P(
    SoftShadow, SoftShadowPieces,
    testing::Values(ShadowCase{"wide_card", QSizeF(240, 180), 14, {QColor(15, 23, 42, 90), {}, 28, -6}, 1},
                    ShadowCase{"odd_sides", QSizeF(239, 179), 14, {QColor(59, 130, 246, 120), {}, 18, 0}, 1},
                    ShadowCase{"double_density", QSizeF(240, 180), 24, {QColor(0, 0, 0, 160), {}, 32, -8}, 2},
                    ShadowCase{"small_dot", QSizeF(21, 20), 10, {QColor(245, 158, 11, 200), {}, 6, 1}, 1}),
    [](const testing::TestParamInfo<ShadowCase> &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test

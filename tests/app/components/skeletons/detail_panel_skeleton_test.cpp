/*
 * Checks the placeholder of the detail panel by its pixels and block geometry, in the wide form
 * and the compact one. A fake clock is set up before each skeleton, so the highlight's position
 * depends on the time the test advances and not on real waiting. Blocks are picked by their place
 * counted from the end of the list, so reordering them changes what is measured.
 */
#include "components/skeletons/detail_panel_skeleton.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/fake_clock.h>

#include <QImage>

#include <gtest/gtest.h>

namespace oz {
namespace {

TEST(DetailPanelSkeletonTest, TheHighlightSweepsAcrossOnceEveryOneAndAHalfSeconds)
{
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    DetailPanelSkeleton skeleton(false, ScreenTheme{});
    skeleton.resize(DetailPanelSkeleton::kWidth, 720);
    EXPECT_DOUBLE_EQ(skeleton.sweep(), 0.0);
    // 750 of 1500 ms is half a sweep, hence 0.5; the second 750 ms wraps it to 0.
    clock.advance(std::chrono::milliseconds(750));
    EXPECT_DOUBLE_EQ(skeleton.sweep(), 0.5);
    // Half way, the highlight is on the middle of the wide card and not at its ends.
    const QImage middle = skeleton.grab().toImage();
    const QRectF card = skeleton.blocks().at(skeleton.blocks().size() - 3);
    const auto lightness = [&middle](qreal x, qreal y) { return middle.pixelColor(int(x), int(y)).lightness(); };
    EXPECT_GT(lightness(card.center().x(), card.center().y()), lightness(card.left() + 4, card.center().y()));
    clock.advance(std::chrono::milliseconds(750));
    EXPECT_DOUBLE_EQ(skeleton.sweep(), 0.0) << "and starts again";
}

TEST(DetailPanelSkeletonTest, OnlyTheDesktopFormHasTheLeftBorder)
{
    tk::FakeClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    for (const bool compact : {false, true}) {
        SCOPED_TRACE(compact);
        DetailPanelSkeleton skeleton(compact, ScreenTheme{});
        skeleton.resize(compact ? 390 : DetailPanelSkeleton::kWidth, 844);
        EXPECT_EQ(skeleton.isCompact(), compact);
        QImage image(skeleton.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // Leaving out the window background flag keeps Qt from filling the transparent image
        // first, so the pixel at the left edge shows what the skeleton itself paints.
        skeleton.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        // One comparison serves both forms: the border colour must be there when wide and absent
        // when compact.
        EXPECT_EQ(image.pixelColor(0, 300) == QColor::fromRgba(colours::kBorder), !compact);
        // The action bar's wide button reaches the inset at the right.
        EXPECT_DOUBLE_EQ(skeleton.blocks().back().right(), skeleton.width() - 16.0);
    }
}

} // namespace
} // namespace oz

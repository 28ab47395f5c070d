#include "runner/menu_bar_icon_style.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Every size of the icon, as pixels, for comparing two icons that should draw alike.
std::vector<QImage> picturesOf(const QIcon &icon)
{
    std::vector<QImage> pictures;
    for (const QSize size : icon.availableSizes())
        pictures.push_back(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    return pictures;
}

// The extension buttons' chevrons are the base style's own pictures at its own sizes, either
// way round; every other icon is the base style's.
TEST(MenuBarIconStyle, GivesTheBaseStylesIcons)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    const MenuBarIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QStyleOption option;
        option.direction = direction;
        for (const QStyle::StandardPixmap pixmap :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
              QStyle::SP_DialogOkButton, QStyle::SP_ArrowBack}) {
            SCOPED_TRACE(testing::Message() << "pixmap " << pixmap << ", direction " << direction);
            const QIcon expected = base->standardIcon(pixmap, &option);
            const QIcon icon = style.standardIcon(pixmap, &option);
            EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
            EXPECT_EQ(picturesOf(icon), picturesOf(expected));
        }
    }
}

} // namespace

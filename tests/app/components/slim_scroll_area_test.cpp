#include "components/slim_scroll_area.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A page in a colour of its own behind a slim scroll area of taller content, given to the area
// before it is made slim or after, as pages do both: the page shows through the area and its
// content, the bars are slim, and the area itself carries no style sheet.
TEST(SlimScrollArea, ThePageShowsThroughAndOnlyTheBarsCarryTheSheet)
{
    for (const bool contentFirst : {true, false}) {
        SCOPED_TRACE(contentFirst ? "content given first" : "content given after");
        QWidget page;
        page.setAutoFillBackground(true);
        QPalette ground = page.palette();
        ground.setColor(QPalette::Window, QColor(0xFF, 0x00, 0x88));
        page.setPalette(ground);
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto *content = new QWidget;
        content->setMinimumHeight(900);
        if (contentFirst)
            scroll->setWidget(content);
        keepSlimScrollBar(scroll, ScreenTheme{});
        if (!contentFirst)
            scroll->setWidget(content);
        auto *column = new QVBoxLayout(&page);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(scroll);
        page.resize(300, 200);
        page.show();
        QApplication::processEvents();

        const QImage shot = page.grab().toImage();
        EXPECT_EQ(shot.pixelColor(40, 100), QColor(0xFF, 0x00, 0x88)) << "the page shows through the area and its content";
        EXPECT_TRUE(scroll->styleSheet().isEmpty());
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        EXPECT_LE(scroll->verticalScrollBar()->width(), 10) << "the slim bar";
        EXPECT_FALSE(scroll->verticalScrollBar()->styleSheet().isEmpty());
    }
}

} // namespace
} // namespace oz::test

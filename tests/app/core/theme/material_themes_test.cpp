/*
 * Checks the two looks in two ways: by the colours and style sheet text they report, and by the
 * pixels they produce on real scroll bars. The colour tests pin exact values, so a deliberate
 * change of a look has to be made here as well. The pixel test builds a small window for each
 * pairing of look and scroll area, shows it and counts colours in the area of the bar.
 */
#include "core/theme/material_themes.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace oz::test {
namespace {

TEST(MaterialThemes, TheLightLookKeepsItsColours)
{
    const MaterialTheme light = lightMaterialTheme();
    EXPECT_FALSE(light.dark);
    // The QColor constructor for a packed value ignores its top byte and yields an opaque colour,
    // so the FF only spells that out.
    EXPECT_EQ(light.scaffoldBackground, QColor(0xFFF8FAFC));
    EXPECT_EQ(light.card, QColor(Qt::white));
    EXPECT_EQ(light.divider, QColor(0xFFF0F2FE));
    EXPECT_EQ(light.primary, QColor(0xFF2563EB));
    EXPECT_EQ(light.onPrimary, QColor(Qt::white));
    EXPECT_EQ(light.secondary, QColor(0xFF00BCD4));
    EXPECT_EQ(light.error, QColor(0xFFF44336));
    EXPECT_EQ(light.onSurface, QColor(Qt::black));
    EXPECT_EQ(light.background, QColor(0xFFFAFAFA));
    EXPECT_EQ(light.appBarSurfaceTint, QColor(Qt::white));
    EXPECT_EQ(light.palette().color(QPalette::Link), QColor(0xFF2563EB));
    // The style sheet writes colours as #aarrggbb with the alpha first, so opaque white is
    // #ffffffff. The match is on exact text, spaces included.
    EXPECT_TRUE(light.styleSheet().contains("QToolBar { background-color: #ffffffff; }"));
}

TEST(MaterialThemes, TheDarkLook)
{
    const MaterialTheme dark = darkMaterialTheme();
    EXPECT_TRUE(dark.dark);
    EXPECT_EQ(dark.scaffoldBackground, QColor(0xFF0B1120));
    EXPECT_EQ(dark.card, QColor(0xFF151E2E));
    EXPECT_EQ(dark.divider, QColor(0xFF263247));
    EXPECT_EQ(dark.primary, QColor(0xFF3B82F6));
    EXPECT_EQ(dark.secondary, QColor(0xFF22D3EE));
    EXPECT_EQ(dark.error, QColor(0xFFF87171));
    EXPECT_EQ(dark.onSurface, QColor(0xFFF1F5F9));
    EXPECT_EQ(dark.background, QColor(0xFF121212));
    EXPECT_EQ(dark.palette().color(QPalette::Link), QColor(0xFF60A5FA));
    EXPECT_EQ(dark.palette().color(QPalette::Window), QColor(0xFF0B1120));
    EXPECT_TRUE(dark.styleSheet().contains("QToolBar { background-color: #ff151e2e; }"));
    EXPECT_EQ(dark, darkMaterialTheme()) << "a new, equal theme on each read";
}

// The platform's bar is light grey with light arrows: under the root look every kind of scroll
// area, either way round, shows only the look's handle on the page, with no light pixel in the dark.
TEST(MaterialThemes, EveryScrollAreaWearsTheLooksBar)
{
    struct Kind {
        const char *name;
        Qt::Orientation orientation;
        std::function<QAbstractScrollArea *()> make;
    };
    // Each area gets more content than the 240 by 180 window can hold, so that its bar appears: a
    // label 1200 pixels tall, 60 rows, 80 lines, or 12 columns for the horizontal case.
    const Kind kinds[] = {
        {"page", Qt::Vertical,
         [] {
             auto *area = new QScrollArea;
             auto *tall = new QLabel(QStringLiteral("tall"));
             tall->setMinimumHeight(1200);
             area->setWidget(tall);
             return area;
         }},
        {"list", Qt::Vertical,
         [] {
             auto *list = new QListWidget;
             for (int row = 0; row < 60; ++row)
                 list->addItem(QStringLiteral("row %1").arg(row));
             return list;
         }},
        {"text", Qt::Vertical,
         [] { return new QPlainTextEdit(QStringLiteral("line\n").repeated(80)); }},
        {"wide_table", Qt::Horizontal, [] { return new QTableWidget(2, 12); }},
    };
    for (const MaterialTheme &look : {lightMaterialTheme(), darkMaterialTheme()}) {
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(std::string(look.dark ? "dark " : "light ") + kind.name);
            // A fresh root for each pairing keeps one look's style from reaching the next. The
            // area is made without a parent; adding it to the layout hands it to the root, which
            // deletes it at the end of the round.
            QWidget root;
            // Makes the root paint its palette's window colour, so the page behind the bar belongs
            // to the look too.
            root.setAutoFillBackground(true);
            root.setStyleSheet(look.styleSheet());
            root.setPalette(look.palette());
            QAbstractScrollArea *area = kind.make();
            (new QVBoxLayout(&root))->addWidget(area);
            root.resize(240, 180);
            root.show();
            // Layout and bar visibility are settled only once the window is up, so the
            // measurements wait for it.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&root));
            const QScrollBar *bar = kind.orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
            ASSERT_TRUE(bar->isVisible());
            // The whole root is grabbed and then cropped to the bar, so that anything showing
            // through the bar from the page is counted as well. The bar's origin is mapped to the
            // root because its own position is relative to its parent.
            const QImage picture = root.grab().toImage().copy(QRect(bar->mapTo(&root, QPoint()), bar->size()));
            int handlePixels = 0;
            int lightPixels = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const QColor pixel = picture.pixelColor(x, y);
                    // Each comparison adds 0 or 1. Only exact matches count, so blended pixels at
                    // the handle's rounded or soft edges are left out.
                    handlePixels += pixel == look.scrollBarHandle;
                    lightPixels += pixel.lightness() > 128;
                }
            }
            EXPECT_GT(handlePixels, 40);
            // Checked only in the dark, since the light page is itself bright: #F8FAFC has a
            // lightness of about 250, while the dark page #0B1120 has about 21.
            if (look.dark) {
                EXPECT_EQ(lightPixels, 0);
            }
        }
    }
}

} // namespace
} // namespace oz::test

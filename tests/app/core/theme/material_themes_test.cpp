#include "core/theme/material_themes.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(MaterialThemes, TheLightLookKeepsItsColours)
{
    const MaterialTheme light = lightMaterialTheme();
    EXPECT_FALSE(light.dark);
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
    EXPECT_EQ(light.outlinedButton.foreground, QColor(0xFF616161));
    EXPECT_EQ(light.outlinedButton.fontSize, 17);
    EXPECT_EQ(light.filledButton.background, QColor(0xFF2563EB));
    EXPECT_EQ(light.filledButton.fontWeight, 700);
    EXPECT_TRUE(light.styleSheet().contains("background-color: #ff2563eb"));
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
    EXPECT_EQ(dark.textButton.foreground, QColor(0xFF60A5FA));
    EXPECT_EQ(dark.filledButton.padding, QMargins(12, 6, 12, 6));
    EXPECT_EQ(dark.palette().color(QPalette::Window), QColor(0xFF0B1120));
    EXPECT_TRUE(dark.styleSheet().contains("background-color: #ff3b82f6"));
    EXPECT_EQ(dark, darkMaterialTheme()) << "a new, equal theme on each read";
}

} // namespace
} // namespace oz::test

/*
 * Checks how a light-look colour is turned into the one to paint under the current mode: unchanged
 * in light, swapped through a table of pairs in dark, and otherwise recomputed from its lightness.
 * The mode is static application state, so each test sets it first and the fixture returns it to
 * light. In all these cases the alpha must survive.
 */
#include "core/theme/tone.h"

#include "core/theme/app_theme.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

class ToneTest : public testing::Test
{
protected:
    void useMode(ThemeMode mode) { waitForTask(AppTheme::setMode(mode)); }
    // Runs before the host member is destroyed, so the preference write still gets its answer.
    ~ToneTest() override { useMode(ThemeMode::light); }

    FakeHost host;
};

// The alpha is set separately because fromRgb() drops the one in the packed value. It runs from 0
// to 255, so 80 percent is 204.
QColor withAlpha(QRgb rgb, int alpha)
{
    QColor color = QColor::fromRgb(rgb);
    color.setAlpha(alpha);
    return color;
}

TEST_F(ToneTest, InLightModeEveryColourComesBackUnchanged)
{
    useMode(ThemeMode::light);
    for (const QColor color : {QColor(0xFFFFFFFF), QColor(0xFF2563EB), withAlpha(0xFFE2E8F0, 204), QColor(0xFF123456)})
        EXPECT_EQ(tone(color), color);
}

TEST_F(ToneTest, InDarkModeTableColoursTakeTheirPairAndKeepTheirAlpha)
{
    useMode(ThemeMode::dark);
    struct Row {
        const char *name;
        QColor light;
        QColor dark;
    };
    const Row rows[] = {
        {"white", QColor(0xFFFFFFFF), QColor(0xFF151E2E)},
        {"half_transparent_white", withAlpha(0xFFFFFFFF, 128), withAlpha(0xFF151E2E, 128)},
        {"slate_200_at_80_percent", withAlpha(0xFFE2E8F0, 204), withAlpha(0xFF263247, 204)},
        {"shared_dark_of_page_background", QColor(0xFFF2F2F7), QColor(0xFF0B1120)},
        {"mirrored_slate_text", QColor(0xFF0F172A), QColor(0xFFF1F5F9)},
        {"primary", QColor(0xFF2563EB), QColor(0xFF3B82F6)},
        {"last_of_the_table", QColor(0xFFB91C1C), QColor(0xFFFCA5A5)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Compared as packed 8-bit values, since QColor's own equality also looks at the colour
        // model and finer channel precision.
        EXPECT_EQ(tone(row.light).rgba(), row.dark.rgba());
    }
}

TEST_F(ToneTest, InDarkModeOtherColoursFlipTheirLightness)
{
    useMode(ThemeMode::dark);
    struct Row {
        const char *name;
        QColor light;
        double lightness;
        double saturation;
    };
    const QColor paleTint = QColor::fromHslF(0.6, 0.8, 0.9);
    const QColor deepShade = QColor::fromHslF(0.3, 0.7, 0.2);
    // The pale tint goes from lightness 0.9 to 0.16 and keeps 55 percent of its saturation, 0.8 to
    // 0.44, while the deep shade keeps all of its own.
    const Row rows[] = {
        {"black_becomes_light_grey", QColor(Qt::black), 0.94, 0.0},
        {"mid_grey_stays_mid", QColor::fromHslF(0, 0, 0.5), 0.5, 0.0},
        {"pale_tint_becomes_dark_tint", paleTint, 0.16, paleTint.hslSaturationF() * 0.55},
        {"deep_shade_becomes_light", deepShade, 0.78, deepShade.hslSaturationF()},
        {"saturated_mid_tone_unchanged", QColor::fromHslF(0.1, 0.8, 0.6), 0.6, 0.8},
    };
    const double channel = 1.0 / 255; // conversion rounds to 8-bit channels
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QColor toned = tone(row.light).toHsl();
        EXPECT_NEAR(toned.lightnessF(), row.lightness, channel);
        // Saturation needs more room than lightness: at lightness 0.16 the largest and smallest
        // channels add up to 0.32, so one 8-bit step between them shifts the saturation by about
        // three steps.
        EXPECT_NEAR(toned.hslSaturationF(), row.saturation, 4 * channel);
        EXPECT_EQ(toned.alpha(), row.light.alpha());
    }
    const QColor halfBlack = withAlpha(0xFF000000, 128);
    EXPECT_EQ(tone(halfBlack).alpha(), 128);
    const QColor midTone = QColor::fromHslF(0.1, 0.8, 0.6);
    // Exact equality, stricter than the tolerances above: a colour left alone must come back
    // without any rounding.
    EXPECT_EQ(tone(midTone), midTone);
}

} // namespace
} // namespace oz::test

// The kit's role button: what each role paints at rest, under the pointer and disabled, that a
// label's "&" is shown and never taken as a shortcut, that a disabled button ignores the click,
// the named variations (a palette of the surface's own, the solid and dimmed disabled looks, a
// text button's height, the label's own type, an icon's own side, an ink that brightens when lit),
// the busy state, an action handed as a callback, a
// caret, and a picture of every role at every size in both looks.
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_tokens.h"

#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

struct RoleLook {
    const char *name;
    ButtonRole role;
    QRgb restingFill; // 0: transparent
    QRgb ink;
    QRgb disabledInk = colours::kInkFaint;
};

void PrintTo(const RoleLook &row, std::ostream *out)
{
    *out << row.name;
}

class RoleButtonLooks : public testing::TestWithParam<RoleLook> {};

TEST_P(RoleButtonLooks, PaintsItsRolesColoursAndGreysWhenDisabled)
{
    const RoleLook &look = GetParam();
    RoleButton button(QStringLiteral("button"), QStringLiteral("Save"), look.role, ScreenTheme());
    EXPECT_EQ(button.look().fill, look.restingFill ? QColor::fromRgba(look.restingFill) : QColor(Qt::transparent));
    EXPECT_EQ(button.look().ink, QColor::fromRgba(look.ink));

    const QColor resting = button.look().fill;
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(&button, &enter);
    if (look.role == ButtonRole::text)
        EXPECT_NE(button.look().ink, QColor::fromRgba(look.ink)) << "a hovered link darkens";
    else
        EXPECT_NE(button.look().fill, resting) << "a hovered button shows it";

    button.setEnabled(false);
    EXPECT_EQ(button.look().ink, QColor::fromRgba(look.disabledInk));
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RoleButtonLooks,
    testing::Values(RoleLook{"primary", ButtonRole::primary, colours::kPrimary, colours::kOnPrimary},
                    RoleLook{"secondary", ButtonRole::secondary, colours::kSurfaceMuted, colours::kInkSoft},
                    RoleLook{"outlined", ButtonRole::outlined, colours::kSurface, colours::kInkSoft},
                    RoleLook{"quiet", ButtonRole::quiet, 0, colours::kInkMuted},
                    RoleLook{"tonal", ButtonRole::tonal, colours::kPrimarySoft, colours::kPrimary},
                    RoleLook{"destructive", ButtonRole::destructive, colours::kDanger, colours::kOnPrimary},
                    RoleLook{"ghost", ButtonRole::ghost, 0, colours::kInkSoft},
                    RoleLook{"text", ButtonRole::text, 0, colours::kPrimary, colours::kBorderStrong}),
    [](const testing::TestParamInfo<RoleLook> &info) { return std::string(info.param.name); });

TEST(RoleButton, ShowsAnAmpersandAsItStandsAndMakesNoShortcutOfIt)
{
    RoleButton button(QStringLiteral("project"), QStringLiteral("Crumb & Co. Bakery"), ButtonRole::outlined,
                      ScreenTheme());
    EXPECT_EQ(button.text(), QStringLiteral("Crumb & Co. Bakery"));
    EXPECT_TRUE(button.shortcut().isEmpty());
    button.setLabel(QStringLiteral("&Delete"));
    EXPECT_TRUE(button.shortcut().isEmpty());
}

TEST(RoleButton, ADisabledButtonIgnoresTheClick)
{
    RoleButton button(QStringLiteral("save"), QStringLiteral("Save"), ButtonRole::primary, ScreenTheme());
    button.resize(button.sizeHint());
    button.show();
    QSignalSpy clicks(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    button.setEnabled(false);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

// Busy: no click by pointer or key, the spinner in the icon's place, the look of a button at
// work; once done the button is as enabled as it was before.
TEST(RoleButton, ABusyButtonTakesNoClickShowsTheSpinnerAndKeepsItsLook)
{
    for (const bool enabledBefore : {true, false}) {
        SCOPED_TRACE(enabledBefore ? "enabled before" : "disabled before");
        RoleButton button(QStringLiteral("save"), QStringLiteral("Save"), ButtonRole::primary, ScreenTheme());
        button.setKitIcon(FormIcon::Check);
        button.setEnabled(enabledBefore);
        button.resize(button.sizeHint());
        button.show();
        QSignalSpy clicks(&button, &QAbstractButton::clicked);
        const QColor restingFill = QColor::fromRgba(colours::kPrimary);
        button.setBusy(true);
        EXPECT_TRUE(button.isBusy());
        EXPECT_EQ(button.look().fill, restingFill) << "busy is not greyed";
        EXPECT_DOUBLE_EQ(button.look().opacity, 1.0);
        EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
        const auto *spinner = button.findChild<ProgressRing *>();
        ASSERT_TRUE(spinner);
        EXPECT_TRUE(spinner->isVisible());
        EXPECT_TRUE(spinner->isSpinning());
        QTest::mouseClick(&button, Qt::LeftButton);
        button.setFocus();
        QTest::keyClick(&button, Qt::Key_Space);
        button.click();
        EXPECT_EQ(clicks.count(), 0);
        button.setBusy(false);
        EXPECT_FALSE(spinner->isVisible());
        EXPECT_EQ(button.isEnabled(), enabledBefore);
        button.click();
        EXPECT_EQ(clicks.count(), enabledBefore ? 1 : 0);
    }
}

TEST(RoleButton, ABusyButtonWithoutAnIconMakesRoomForTheSpinnerBeforeItsLabel)
{
    RoleButton button(QStringLiteral("save"), QStringLiteral("Save"), ButtonRole::secondary, ScreenTheme());
    const int idle = button.sizeHint().width();
    button.setBusy(true);
    EXPECT_EQ(button.sizeHint().width(), idle + 16 + space::k8) << "the medium size's icon side and gap";
    button.setBusy(false);
    EXPECT_EQ(button.sizeHint().width(), idle) << "no gap before the label without an icon";
}

// The books' look of an action not offered: the button as it stands, whole, at 45 %.
TEST(RoleButton, TheDimmedDisabledLookKeepsItsColoursAtFortyFivePercent)
{
    RoleButton button(QStringLiteral("post"), QStringLiteral("Post"), ButtonRole::outlined, ScreenTheme());
    button.setDisabledLook(DisabledLook::dimmed);
    const ButtonLook enabled = button.look();
    EXPECT_DOUBLE_EQ(enabled.opacity, 1.0);
    button.setEnabled(false);
    ButtonLook dimmed = button.look();
    EXPECT_DOUBLE_EQ(dimmed.opacity, 0.45);
    dimmed.opacity = 1.0;
    EXPECT_EQ(dimmed, enabled);
}

TEST(RoleButton, AnActionHandedAsACallbackRunsOnTheClickAndNoneDisablesTheButton)
{
    RoleButton button(QStringLiteral("post"), QStringLiteral("Post"), ButtonRole::primary, ScreenTheme());
    button.resize(button.sizeHint());
    button.show();
    int runs = 0;
    button.setOnPressed([&runs] { ++runs; });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    button.setOnPressed({});
    EXPECT_FALSE(button.isEnabled());
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    button.setBusy(true);
    button.setOnPressed([&runs] { ++runs; });
    EXPECT_FALSE(button.isEnabled()) << "still busy";
    button.setBusy(false);
    EXPECT_TRUE(button.isEnabled()) << "handed an action while busy";
}

TEST(RoleButton, ACaretTakesItsRoomAfterTheLabel)
{
    RoleButton button(QStringLiteral("more"), QStringLiteral("New"), ButtonRole::secondary, ScreenTheme());
    const int plain = button.sizeHint().width();
    button.setCaret(true);
    EXPECT_EQ(button.sizeHint().width(), plain + space::k4 + 16);
}

TEST(RoleButton, EachSizeHasItsHeightAndAFullWidthButtonTakesTheRow)
{
    RoleButton button(QStringLiteral("go"), QStringLiteral("Continue"), ButtonRole::primary, ScreenTheme());
    struct SizeCase {
        ButtonSize size;
        int height;
        QSizePolicy::Policy width; // the large and choice sizes take the row
    };
    for (const SizeCase &row : {SizeCase{ButtonSize::small, 32, QSizePolicy::Fixed}, SizeCase{ButtonSize::medium, 38, QSizePolicy::Fixed},
                                SizeCase{ButtonSize::large, 48, QSizePolicy::Expanding},
                                SizeCase{ButtonSize::choice, 58, QSizePolicy::Expanding}}) {
        button.setButtonSize(row.size);
        EXPECT_EQ(button.sizeHint().height(), row.height);
        EXPECT_EQ(button.sizePolicy().horizontalPolicy(), row.width);
    }
    button.setFullWidth(false);
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    button.setButtonSize(ButtonSize::small);
    button.setFullWidth(true);
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

// Squeezed by a narrow row, a button gives up padding down to 8 points a side, never its label.
TEST(RoleButton, ANarrowRowTakesPaddingButNotTheLabel)
{
    RoleButton button(QStringLiteral("open"), QStringLiteral("Open on Mobile"), ButtonRole::primary, ScreenTheme());
    button.setButtonSize(ButtonSize::large);
    button.setKitIcon(AppIcon::Phone);
    const int content = QFontMetrics(type::button()).size(Qt::TextSingleLine, button.text()).width() + 18 + space::k4;
    EXPECT_EQ(button.sizeHint().width(), content + 2 * space::k24);
    EXPECT_EQ(button.minimumSizeHint(), QSize(content + 2 * space::k8, 48));
}

TEST(RoleButton, ADisabledButtonShowsThePlainPointerAndTheHandAgainOnceEnabled)
{
    RoleButton button(QStringLiteral("save"), QStringLiteral("Save"), ButtonRole::primary, ScreenTheme());
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.setEnabled(false);
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor);
    button.setEnabled(true);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
}

// A form's main action waiting for its input keeps its white label on a grey fill.
TEST(RoleButton, TheSolidDisabledLookKeepsTheWhiteLabelOnGrey)
{
    RoleButton button(QStringLiteral("submit"), QStringLiteral("Create Project"), ButtonRole::primary, ScreenTheme());
    button.setDisabledLook(DisabledLook::solid);
    EXPECT_EQ(button.look().fill, QColor::fromRgba(colours::kPrimary)) << "an enabled button is not changed by it";
    button.setEnabled(false);
    EXPECT_EQ(button.look().fill, QColor::fromRgba(colours::kBorderStrong));
    EXPECT_EQ(button.look().ink, QColor::fromRgba(colours::kOnPrimary));
}

// An action this user may not take keeps its colour, faint, under the white label.
TEST(RoleButton, TheTranslucentDisabledLookKeepsTheWhiteLabelOnItsFillAtFortyPercent)
{
    RoleButton button(QStringLiteral("editRole"), QStringLiteral("Edit role"), ButtonRole::primary, ScreenTheme());
    button.setDisabledLook(DisabledLook::translucent);
    button.setEnabled(false);
    EXPECT_EQ(button.look().fill, faded(QColor::fromRgba(colours::kPrimary), 0.4));
    EXPECT_EQ(button.look().ink, QColor::fromRgba(colours::kOnPrimary));
}

// A surface's own palette is read untoned: the light value in the light look, the dark one in
// the dark look, whatever tone would make of them; under the pointer or focused the fill turns.
TEST(RoleButton, ColoursOfTheSurfacesOwnPaletteArePickedByTheLookAndNotToned)
{
    bool dark = false;
    const ScreenTheme theme{.isDark = [&dark] { return dark; }, .tone = [](const QColor &) { return QColor(Qt::magenta); }};
    constexpr QRgb fill[2] = {0xFFF1F5F9, 0xFF2C2C2E};
    RoleButton button(QStringLiteral("notNow"), QStringLiteral("Not Now"), ButtonRole::secondary, theme);
    button.setColours(ButtonColours{.fill = fill, .ink = {0xFF0F172A, 0xFFFFFFFF}, .frame = {{0xFFE2E8F0, 0xFF334155}}});
    EXPECT_EQ(button.look().fill, QColor(0xFFF1F5F9));
    EXPECT_EQ(button.look().ink, QColor(0xFF0F172A));
    dark = true;
    EXPECT_EQ(button.look().fill, QColor(0xFF2C2C2E));
    EXPECT_EQ(button.look().ink, QColor(Qt::white));

    button.resize(button.sizeHint());
    button.show();
    button.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&button));
    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    EXPECT_EQ(button.look().fill, QColor(0xFF2C2C2E).darker(108)) << "focus shows as the pointer does, a shade darker";
    button.setColours(ButtonColours{.fill = fill, .ink = fill, .hoverFill = {{0xFFFFFFFF, 0xFF000000}}});
    EXPECT_EQ(button.look().fill, QColor(Qt::black)) << "or as the given hover fill";
}

// An icon on a dark surface brightens under the pointer and the keyboard's focus, and dims again
// after; without a hover ink it keeps its ink.
TEST(RoleButton, ColoursWithAHoverInkBrightenTheIconWhenLit)
{
    QWidget window;
    auto *toggle = new RoleButton(QStringLiteral("toggle"), QString(), ButtonRole::ghost, ScreenTheme(), &window);
    toggle->setKitIcon(KitIcon(FormIcon::ChevronDown));
    toggle->setColours(ButtonColours{.fill = {0, 0}, .ink = {0x66FFFFFF, 0x66FFFFFF}, .hoverInk = {{0xE6FFFFFF, 0xE6FFFFFF}}});
    auto *other = new RoleButton(QStringLiteral("other"), QStringLiteral("Other"), ButtonRole::ghost, ScreenTheme(), &window);
    other->move(0, 40);
    // Away from the window's corner, where the pointer of a screen without one rests.
    toggle->setGeometry(60, 0, 30, 30);
    window.resize(120, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(toggle->look().iconInk, QColor::fromRgba(0x66FFFFFF));
    toggle->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(toggle->look().ink, QColor::fromRgba(0xE6FFFFFF));
    EXPECT_EQ(toggle->look().iconInk, QColor::fromRgba(0xE6FFFFFF));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(toggle->look().iconInk, QColor::fromRgba(0x66FFFFFF)) << "dim again once the focus moves on";

    toggle->setColours(ButtonColours{.fill = {0, 0}, .ink = {0x66FFFFFF, 0x66FFFFFF}});
    toggle->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(toggle->look().iconInk, QColor::fromRgba(0x66FFFFFF)) << "no hover ink: the ink stays";
}

// An icon button may draw its icon at a side of its own, which makes its room too; none gives
// the size's side back, or a round button's three fifths of its height.
TEST(RoleButton, AnIconSideOfItsOwnReplacesTheSizesAndTheRoundButtonsShare)
{
    RoleButton button(QStringLiteral("clear"), QString(), ButtonRole::ghost, ScreenTheme());
    button.setKitIcon(KitIcon(FormIcon::ChevronDown));
    EXPECT_EQ(button.sizeHint().width(), 16 + 2 * space::k18) << "the medium size's icon and padding";
    button.setIconSide(22);
    EXPECT_EQ(button.sizeHint().width(), 22 + 2 * space::k18);
    button.setIconSide(std::nullopt);
    EXPECT_EQ(button.sizeHint().width(), 16 + 2 * space::k18);

    button.setRound(true);
    button.setFixedSize(40, 40);
    button.setIconSide(15);
    QImage own(button.size(), QImage::Format_ARGB32_Premultiplied);
    own.fill(Qt::white);
    button.render(&own, QPoint(), QRegion(), QWidget::DrawChildren);
    button.setIconSide(std::nullopt);
    QImage share(button.size(), QImage::Format_ARGB32_Premultiplied);
    share.fill(Qt::white);
    button.render(&share, QPoint(), QRegion(), QWidget::DrawChildren);
    const auto inkedColumns = [](const QImage &image) {
        int first = image.width();
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return last - first + 1;
    };
    EXPECT_LT(inkedColumns(own), inkedColumns(share)) << "15 points, where the round button's share is 24";
}

ButtonMetrics squareMetrics(ButtonRole, ButtonSize)
{
    return {28, radius::k6, 0, 16, 0, QFont()};
}

// Pressed red, focused by the keyboard green, else the surface as the button's theme tones it.
ButtonLook signallingLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.pressed ? QColor(Qt::red) : state.focused ? QColor(Qt::green) : state.theme(colours::kSurface);
    look.ink = look.fill;
    look.iconInk = look.fill;
    return look;
}

// A look of the application's own controls reads the button's theme, whether it is held down
// and whether the keyboard brought the focus; an instant one changes at once.
TEST(RoleButton, AStyleReadsTheButtonsThemeItsPressAndTheKeyboardsFocus)
{
    static const ButtonStyle style = instantIconStyle(&squareMetrics, &signallingLook);
    EXPECT_EQ(style.motion.count(), 0);
    const ScreenTheme toned{.tone = [](const QColor &) { return QColor(Qt::magenta); }};
    QWidget window;
    auto *button = new RoleButton(QStringLiteral("bin"), QString(), ButtonRole::ghost, toned, &window);
    button->setStyle(&style);
    button->setGeometry(60, 0, 28, 28);
    auto *other = new RoleButton(QStringLiteral("other"), QStringLiteral("Other"), ButtonRole::ghost, ScreenTheme(), &window);
    other->move(0, 40);
    window.resize(120, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->look().fill, QColor(Qt::magenta)) << "the theme's toning";
    button->setDown(true);
    EXPECT_EQ(button->look().fill, QColor(Qt::red));
    button->setDown(false);
    button->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(button->look().fill, QColor(Qt::magenta)) << "a click's focus is not the keyboard's";
    other->setFocus(Qt::TabFocusReason);
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(button->look().fill, QColor(Qt::green));
}

ButtonMetrics insetMetrics(ButtonRole, ButtonSize)
{
    return {40, radius::k8, space::k12, 16, space::k8, type::buttonSmall()};
}

// The accent the button was given, or the primary blue, and while offered a shadow of that
// fill four points below the body.
ButtonLook accentLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    look.fill = state.theme(state.accent.value_or(colours::kPrimary));
    look.ink = Qt::white;
    look.iconInk = look.ink;
    if (state.enabled)
        look.fillShadow = FillShadow{.opacity = 1.0, .offset = QPointF(0, 4), .blur = 1};
    return look;
}

const ButtonStyle &insetStyle()
{
    static const ButtonStyle style{
        .metrics = &insetMetrics,
        .look = &accentLook,
        .focusRing = [] { return QColor(Qt::transparent); },
        .spinnerSide = 12,
        .spinnerStroke = 2,
        .motion = std::chrono::milliseconds(0),
        .bodyInset = QMarginsF(6, 2, 6, 8),
        .busyCursor = Qt::WaitCursor,
        .disabledCursor = Qt::ForbiddenCursor,
    };
    return style;
}

QImage onWhite(RoleButton &button)
{
    QImage picture(button.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    button.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

// A look paints with the accent the button was handed, as its theme tones it.
TEST(RoleButton, AStyleReadsTheAccentTheButtonWasGiven)
{
    const ScreenTheme darker{.tone = [](const QColor &colour) { return colour.darker(150); }};
    RoleButton button(QStringLiteral("advance"), QStringLiteral("Advance"), ButtonRole::primary, darker);
    button.setStyle(&insetStyle());
    EXPECT_EQ(button.look().fill, QColor::fromRgba(colours::kPrimary).darker(150)) << "no accent: the primary blue";
    button.setAccent(colours::kDanger);
    EXPECT_EQ(button.look().fill, QColor::fromRgba(colours::kDanger).darker(150));
}

// The body stands inside the style's inset and the fill's own shadow falls in that room, for as
// long as the look casts it.
TEST(RoleButton, AFillShadowFallsInTheRoomAroundAnInsetBody)
{
    RoleButton button(QStringLiteral("advance"), QStringLiteral("Advance"), ButtonRole::primary, ScreenTheme());
    button.setStyle(&insetStyle());
    button.setAccent(colours::kDanger);
    button.resize(120, 40);
    const QColor red = QColor::fromRgba(colours::kDanger);
    QImage picture = onWhite(button);
    EXPECT_EQ(picture.pixelColor(60, 10), red) << "the body";
    EXPECT_EQ(picture.pixelColor(60, 0), QColor(Qt::white)) << "above the body: its inset";
    EXPECT_EQ(picture.pixelColor(0, 20), QColor(Qt::white)) << "beside it";
    const QColor below = picture.pixelColor(60, 35);
    EXPECT_NE(below, QColor(Qt::white)) << "the shadow, four points down, in the room below";
    EXPECT_GT(below.red(), below.blue()) << "in the fill's colour";

    button.setEnabled(false);
    picture = onWhite(button);
    EXPECT_EQ(picture.pixelColor(60, 35), QColor(Qt::white)) << "no shadow once the look casts none";
    EXPECT_EQ(picture.pixelColor(60, 10), red);
}

TEST(RoleButton, AStyleNamesThePointerOfABusyAndOfADisabledButton)
{
    RoleButton button(QStringLiteral("advance"), QStringLiteral("Advance"), ButtonRole::primary, ScreenTheme());
    button.setEnabled(false);
    button.setStyle(&insetStyle());
    EXPECT_EQ(button.cursor().shape(), Qt::ForbiddenCursor) << "set with the style";
    button.setEnabled(true);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.setBusy(true);
    EXPECT_EQ(button.cursor().shape(), Qt::WaitCursor);
    button.setBusy(false);
    EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    button.setStyle(nullptr);
    button.setEnabled(false);
    EXPECT_EQ(button.cursor().shape(), Qt::ArrowCursor) << "the application's look: the plain pointer";
}

// A spinner smaller than the icon stands in the middle of the icon's room: the label does not
// move when the work starts.
TEST(RoleButton, ABusySpinnerTakesTheIconsRoomAndTheLabelStaysPut)
{
    RoleButton button(QStringLiteral("advance"), QStringLiteral("Advance"), ButtonRole::primary, ScreenTheme());
    button.setStyle(&insetStyle());
    button.setKitIcon(FormIcon::Check);
    const QSize idle = button.sizeHint();
    button.resize(idle);
    button.setBusy(true);
    EXPECT_EQ(button.sizeHint(), idle);
    const auto *spinner = button.findChild<ProgressRing *>();
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->x(), space::k12 + (16 - 12) / 2) << "the padding, then the middle of the icon's room";
}

// A button held narrower than its label (a minimum width set by its page) cuts the label with
// an ellipsis and centres what is left between its paddings.
TEST(RoleButton, ANarrowerButtonCutsItsLabelAndCentresWhatIsLeft)
{
    for (const bool styled : {false, true}) {
        SCOPED_TRACE(styled ? "a style's" : "the application's");
        RoleButton button(QStringLiteral("advance"), QStringLiteral("Move to Awaiting Approval and then on"), ButtonRole::ghost,
                          ScreenTheme());
        if (styled)
            button.setStyle(&insetStyle());
        button.setKitIcon(FormIcon::Check);
        button.resize(120, 40);
        const QImage picture = onWhite(button);
        int first = picture.width();
        int last = -1;
        // Inside the body, what is not its fill (the style's) or the page (the ghost's, unfilled).
        const QColor ground = styled ? picture.pixelColor(60, 4) : QColor(Qt::white);
        for (int x = styled ? 8 : 0; x < picture.width() - (styled ? 8 : 0); ++x)
            for (int y = 12; y < 28; ++y)
                if (picture.pixelColor(x, y) != ground) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        const int padding = styled ? space::k12 : space::k8;
        EXPECT_GE(first, padding - 1);
        EXPECT_LE(last, picture.width() - padding);
        EXPECT_NEAR(first, picture.width() - 1 - last, 3) << "centred";
    }
}

// A text button is as high as a line of its label and a little padding, whatever its size; the
// label's own type sizes it.
TEST(RoleButton, ATextButtonHugsItsLabelInTheTypeItIsGiven)
{
    RoleButton link(QStringLiteral("forgot"), QStringLiteral("Forgot password?"), ButtonRole::text, ScreenTheme());
    const auto width = [&link](const QFont &font) { return QFontMetrics(font).size(Qt::TextSingleLine, link.text()).width(); };
    EXPECT_EQ(link.sizeHint(), QSize(width(type::buttonSmall()) + 2 * space::k2,
                                     QFontMetrics(type::buttonSmall()).lineSpacing() + 2 * space::k4));
    link.setButtonSize(ButtonSize::large);
    EXPECT_EQ(link.sizeHint().height(), QFontMetrics(type::button()).lineSpacing() + 2 * space::k4);
    const QFont sheet = AppFonts::ui(17, 600);
    link.setLabelFont(sheet);
    EXPECT_EQ(link.sizeHint().width(), width(sheet) + 2 * space::k2);
}

// The ring marks where the keyboard is; a click or a window's first focus draws none.
TEST(RoleButton, TheFocusRingShowsForTheKeyboardOnly)
{
    QWidget window;
    auto *first = new RoleButton(QStringLiteral("first"), QStringLiteral("First"), ButtonRole::outlined, ScreenTheme(), &window);
    auto *second = new RoleButton(QStringLiteral("second"), QStringLiteral("Second"), ButtonRole::outlined, ScreenTheme(), &window);
    second->move(0, 40);
    window.resize(200, 80);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto ringed = [](RoleButton *button) {
        // The ring stands 2 points inside the frame; further in is the fill, hovered or not.
        const QImage picture = button->grab().toImage();
        return picture.pixelColor(2, button->height() / 2) != picture.pixelColor(8, button->height() / 2);
    };
    first->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(ringed(first));
    QTest::keyClick(&window, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_TRUE(ringed(second));
}

class RoleButtonPicture : public testing::TestWithParam<bool>
{
protected:
    RoleButtonPicture()
    {
        AppTheme::setPlatformBrightness([dark = GetParam()] { return dark; });
        AppTheme::refresh();
    }
    ~RoleButtonPicture() override
    {
        AppTheme::setPlatformBrightness([] { return false; });
        AppTheme::refresh();
    }
};

class PaintedPage final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ScreenTheme::current()(colours::kPage)); }
};

TEST_P(RoleButtonPicture, EveryRoleAtEverySize)
{
    PaintedPage page;
    auto *grid = new QGridLayout(&page);
    grid->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    grid->setSpacing(space::k12);
    const std::pair<ButtonRole, const char *> roles[] = {
        {ButtonRole::primary, "Primary"}, {ButtonRole::secondary, "Secondary"}, {ButtonRole::outlined, "Outlined"},
        {ButtonRole::quiet, "Cancel"},    {ButtonRole::tonal, "Tonal"},         {ButtonRole::destructive, "Delete"},
        {ButtonRole::ghost, "Ghost"},     {ButtonRole::text, "Text"}};
    const ButtonSize sizes[] = {ButtonSize::small, ButtonSize::medium, ButtonSize::large};
    int row = 0;
    for (const auto &[role, label] : roles) {
        int column = 0;
        for (const ButtonSize size : sizes) {
            auto *button = new RoleButton(QStringLiteral("button"), QString::fromLatin1(label), role, ScreenTheme::current());
            button->setButtonSize(size);
            if (size == ButtonSize::large)
                button->setKitIcon(FormIcon::Plus);
            grid->addWidget(button, row, column++);
        }
        auto *disabled = new RoleButton(QStringLiteral("button"), QString::fromLatin1(label), role, ScreenTheme::current());
        disabled->setEnabled(false);
        grid->addWidget(disabled, row++, column);
    }
    // The named variations: an arrow after the label, a round icon button, a turned icon, the
    // solid disabled look.
    auto *onward = new RoleButton(QStringLiteral("onward"), QStringLiteral("Continue"), ButtonRole::primary, ScreenTheme::current());
    onward->setKitIcon(AppIcon::ArrowForward, IconPlace::trailing);
    grid->addWidget(onward, row, 0);
    auto *back = new RoleButton(QStringLiteral("back"), QString(), ButtonRole::ghost, ScreenTheme::current());
    back->setKitIcon(AppIcon::ArrowBack);
    back->setRound(true);
    back->setFixedSize(40, 40);
    grid->addWidget(back, row, 1, Qt::AlignCenter);
    auto *checking = new RoleButton(QStringLiteral("checking"), QStringLiteral("Checking…"), ButtonRole::tonal, ScreenTheme::current());
    checking->setKitIcon(AppIcon::Refresh);
    checking->setIconTurn(0.125);
    grid->addWidget(checking, row, 2);
    auto *waiting = new RoleButton(QStringLiteral("waiting"), QStringLiteral("Create"), ButtonRole::primary, ScreenTheme::current());
    waiting->setDisabledLook(DisabledLook::solid);
    waiting->setEnabled(false);
    grid->addWidget(waiting, row++, 3);
    auto *choice = new RoleButton(QStringLiteral("choice"), QStringLiteral("Join an organization & its team"),
                                  ButtonRole::outlined, ScreenTheme::current());
    choice->setButtonSize(ButtonSize::choice);
    choice->setKitIcon(AppIcon::People);
    grid->addWidget(choice, row, 0, 1, 4);
    page.resize(page.sizeHint().expandedTo(QSize(640, 0)));
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    const auto settled = [&page] {
        const QList<QVariantAnimation *> animations = page.findChildren<QVariantAnimation *>();
        return std::none_of(animations.begin(), animations.end(), [](const QVariantAnimation *animation) {
            return animation->state() == QAbstractAnimation::Running;
        });
    };
    ASSERT_TRUE(oz::test::waitUntil(settled, 2000)) << "the filled roles ease their colours in";
    EXPECT_FALSE(snapshot(&page, QStringLiteral("components/role_buttons_%1").arg(GetParam() ? "dark" : "light")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Looks, RoleButtonPicture, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test

// The kit's role button: what each role paints at rest, under the pointer and disabled, that a
// label's "&" is shown and never taken as a shortcut, that a disabled button ignores the click, and
// a picture of every role at every size in both looks.
#include "components/role_button.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_tokens.h"

#include "tests/support/snapshot.h"

#include <QApplication>
#include <QEnterEvent>
#include <QGridLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVariantAnimation>

#include <algorithm>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

struct RoleLook {
    const char *name;
    ButtonRole role;
    QRgb restingFill; // 0: transparent
    QRgb ink;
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
    EXPECT_EQ(button.fillColour(), look.restingFill ? QColor::fromRgba(look.restingFill) : QColor(Qt::transparent));
    EXPECT_EQ(button.inkColour(), QColor::fromRgba(look.ink));

    const QColor resting = button.fillColour();
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QApplication::sendEvent(&button, &enter);
    if (look.role == ButtonRole::text)
        EXPECT_NE(button.inkColour(), QColor::fromRgba(look.ink)) << "a hovered link darkens";
    else
        EXPECT_NE(button.fillColour(), resting) << "a hovered button shows it";

    button.setEnabled(false);
    EXPECT_EQ(button.inkColour(), QColor::fromRgba(colours::kInkFaint));
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RoleButtonLooks,
    testing::Values(RoleLook{"primary", ButtonRole::primary, colours::kPrimary, colours::kOnPrimary},
                    RoleLook{"secondary", ButtonRole::secondary, colours::kSurfaceMuted, colours::kInkSoft},
                    RoleLook{"outlined", ButtonRole::outlined, colours::kSurface, colours::kInkSoft},
                    RoleLook{"tonal", ButtonRole::tonal, colours::kPrimarySoft, colours::kPrimary},
                    RoleLook{"destructive", ButtonRole::destructive, colours::kDanger, colours::kOnPrimary},
                    RoleLook{"ghost", ButtonRole::ghost, 0, colours::kInkSoft},
                    RoleLook{"text", ButtonRole::text, 0, colours::kPrimary}),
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

TEST(RoleButton, EachSizeHasItsHeightAndAFullWidthButtonTakesTheRow)
{
    RoleButton button(QStringLiteral("go"), QStringLiteral("Continue"), ButtonRole::primary, ScreenTheme());
    for (const auto &[size, height] : {std::pair{ButtonSize::small, 32}, std::pair{ButtonSize::medium, 38},
                                       std::pair{ButtonSize::large, 48}, std::pair{ButtonSize::choice, 58}}) {
        button.setButtonSize(size);
        EXPECT_EQ(button.sizeHint().height(), height);
    }
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    button.setFullWidth(true);
    EXPECT_EQ(button.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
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
        {ButtonRole::tonal, "Tonal"},     {ButtonRole::destructive, "Delete"},  {ButtonRole::ghost, "Ghost"},
        {ButtonRole::text, "Text"}};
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
    auto *choice = new RoleButton(QStringLiteral("choice"), QStringLiteral("Join an organization & its team"),
                                  ButtonRole::outlined, ScreenTheme::current());
    choice->setButtonSize(ButtonSize::choice);
    choice->setKitIcon(AppIcon::People);
    choice->setFullWidth(true);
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
    ASSERT_TRUE(QTest::qWaitFor(settled, 2000)) << "the filled roles ease their colours in";
    EXPECT_FALSE(snapshot(&page, QStringLiteral("components/role_buttons_%1").arg(GetParam() ? "dark" : "light")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Looks, RoleButtonPicture, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test

// The settings page's controls on their own: a loading button without an action, a segmented
// choice without a value, an obscured field asked for several lines, the copy action.
#include "components/role_button.h"
#include "components/toast/toast_manager.h"
#include "screens/settings/read_only_value.h"
#include "screens/settings/segmented.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/toggle_row.h"
#include "tests/app/screens/settings/settings_section_fixture.h"

#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QLineEdit>

namespace oz::test {
namespace {

using settings::Button;
using settings::ButtonStyle;
using settings::Field;
using settings::KeyboardKind;
using settings::ReadOnlyValue;
using settings::Segmented;
using settings::ToggleRow;

// The opacity a settings button is drawn at.
qreal drawnOpacity(const Button &button)
{
    // The dimming is a graphics effect on the inner button. Without an effect the cast gives null
    // and the button is drawn at full strength, hence 1.0.
    const auto *effect = qobject_cast<const QGraphicsOpacityEffect *>(button.button()->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

TEST(SettingsKit, ALoadingButtonWithoutActionKeepsItsFullLookAndIgnoresClicks)
{
    int clicks = 0;
    Button button(QStringLiteral("b"), QStringLiteral("Save changes"), std::nullopt, {}, ButtonStyle::primary, ScreenTheme{});
    button.setLoading(true);
    EXPECT_DOUBLE_EQ(drawnOpacity(button), 1.0);
    // The button stays enabled for Qt, whose click() does nothing on a disabled button. Ignoring
    // the clicks is therefore the work of settings::Button itself.
    EXPECT_TRUE(button.button()->isEnabled());
    button.setAction([&clicks] { ++clicks; });
    // Setting an action and then an empty one checks that the first is really dropped: a click
    // that still reached it would raise the count.
    button.setAction({});
    // Tries both ways in, a mouse event and a direct click().
    QTest::mouseClick(button.button(), Qt::LeftButton);
    button.button()->click();
    EXPECT_EQ(clicks, 0);

    button.setLoading(false);
    EXPECT_DOUBLE_EQ(drawnOpacity(button), 0.5) << "without an action and not loading: half opacity";
    button.setAction([&clicks] { ++clicks; });
    EXPECT_DOUBLE_EQ(drawnOpacity(button), 1.0);
    button.button()->click();
    EXPECT_EQ(clicks, 1);
    // Loading wins over the action, so the count stays at 1.
    button.setLoading(true);
    button.button()->click();
    EXPECT_EQ(clicks, 1) << "a loading button does not react, even with an action";
}

TEST(SettingsKit, ASegmentedChoiceWithoutAValueIgnoresTaps)
{
    QStringList chosen;
    Segmented segmented(std::nullopt, {{"system", "System"}, {"light", "Light"}, {"dark", "Dark"}},
                        [&chosen](const QString &value) { chosen << value; }, ScreenTheme{});
    // The segment rectangles are asked for below and follow the widget's size, so the size has to
    // come first.
    segmented.resize(300, 34);
    segmented.show();
    // Index 2 is the third segment, "dark".
    QTest::mouseClick(&segmented, Qt::LeftButton, {}, segmented.segmentRect(2).center());
    EXPECT_TRUE(chosen.isEmpty());
    segmented.setCurrent(QStringLiteral("system"));
    QTest::mouseClick(&segmented, Qt::LeftButton, {}, segmented.segmentRect(2).center());
    // Exactly one entry: the tap made before there was a value was dropped, not kept for later.
    EXPECT_EQ(chosen, QStringList{"dark"});
}

TEST(SettingsKit, AnObscuredFieldIsAlwaysOneLine)
{
    // Only a QLineEdit has an echo mode to hide its text, so obscured has to win over the three
    // lines asked for.
    Field field({.objectName = QStringLiteral("secret"), .lines = 3, .obscured = true}, ScreenTheme{});
    EXPECT_EQ(field.lineCount(), 1);
    ASSERT_TRUE(field.lineEdit());
    EXPECT_FALSE(field.textEdit());
    EXPECT_EQ(field.lineEdit()->echoMode(), QLineEdit::Password);
    // The counterpart: the same three lines without obscured do give a text edit.
    Field notes({.objectName = QStringLiteral("notes"), .lines = 3}, ScreenTheme{});
    EXPECT_EQ(notes.lineCount(), 3);
    EXPECT_TRUE(notes.textEdit());
    EXPECT_EQ(notes.keyboard(), KeyboardKind::multiline);
}

TEST(SettingsKit, AFieldsErrorShowsUnderItAndGoes)
{
    Field field({.objectName = QStringLiteral("name")}, ScreenTheme{});
    // A child of a hidden widget reports isVisible() as false whatever its own state, so the field
    // has to be shown for the checks on the label to mean anything.
    field.show();
    field.setError(QStringLiteral("Name is required"));
    auto *label = field.findChild<QLabel *>(QStringLiteral("fieldError"));
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), "Name is required");
    field.setError(std::nullopt);
    // The same label is read again after the error has gone, so the field has to hide it and not
    // delete it.
    EXPECT_FALSE(label->isVisible());
}

TEST(SettingsKit, ADisabledToggleRowDoesNotReact)
{
    QList<bool> asked;
    ToggleRow row({.title = QStringLiteral("Team updates"), .value = true, .enabled = false,
                   .onChanged = [&asked](bool value) { asked << value; }},
                  ScreenTheme{});
    // The mouse click lands in the middle of the row, which needs a size for that.
    row.resize(400, 60);
    row.show();
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_TRUE(asked.isEmpty());
    row.setInteractive(true);
    QTest::mouseClick(&row, Qt::LeftButton);
    // The row still holds true, since the first click was ignored, so a single click asks for
    // false, once.
    EXPECT_EQ(asked, QList<bool>{false});
}

TEST_F(SettingsSectionTest, CopyingAValuePutsItOnTheClipboardWithACopiedToast)
{
    auto *value = show(new ReadOnlyValue({.text = QStringLiteral("org-42"), .copyable = true, .monospace = true}, ScreenTheme::current()));
    auto *copy = value->findChild<QAbstractButton *>(QStringLiteral("iconAction"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->toolTip(), "Copy");
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "org-42");
    // A fatal check, as the toast is dereferenced right below.
    ASSERT_TRUE(ToastManager::instance().current());
    EXPECT_EQ(ToastManager::instance().current()->message, "Copied");
    // The subtitle repeats the copied text, so the user sees which value is on the clipboard.
    EXPECT_EQ(ToastManager::instance().current()->subtitle, "org-42");
}

} // namespace
} // namespace oz::test

// The book settings' typed changes meet every way out of the module's shell: no key leaves the
// section or the module, and a change of section or the way back to the workspace asks first,
// dropping nothing and sending nothing while the user stays.
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/screens/settings/book_settings_form.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "components/confirm_dialog.h"
#include "tests/app/accounting/ui/shell/shell_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <functional>
#include <utility>

namespace oz::accounting::shell_test {
namespace {

class LeavingWithUnsavedWorkTest : public ShellFixture
{
protected:
    // The shell over the workspace, on the settings with the company's name typed over.
    BookSettingsForm *openTypedSettings()
    {
        // With the workspace beneath, a navigator depth of 2 means that the module is open and 1
        // that it has closed. The tests below rely on these numbers.
        navigator.push(new QWidget, QStringLiteral("/desktop"));
        shell = open();
        navigator.activateWindow();
        // Checks in this function are EXPECTs because gtest's fatal ASSERTs work only in functions
        // returning void. Callers assert on the returned form instead.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&navigator));
        goToSection(container.ref(), AcSection::settings);
        BookSettingsForm *form = nullptr;
        // The search stores its result in form while it waits. The form must also be visible,
        // since it has to take the focus and the keys.
        EXPECT_TRUE(oz::test::waitUntil([&] { return (form = shell->findChild<BookSettingsForm *>()) != nullptr && form->isVisible(); }, 5000));
        if (!form)
            return nullptr;
        auto *line = qobject_cast<QLineEdit *>(form->findChild<AcTextField *>(QStringLiteral("settingsCompany"))->editor());
        line->setFocus();
        // Selecting the loaded name makes the typing replace it instead of adding to it.
        line->selectAll();
        QTest::keyClicks(line, QStringLiteral("Acme Signs & Displays"));
        EXPECT_TRUE(form->isDirty());
        return form;
    }

    [[nodiscard]] ConfirmDialog *question() const { return navigator.findChild<ConfirmDialog *>(); }

    // Waits for the question, clicks the button with the given object name and waits until the
    // question is gone. An ASSERT that fails here leaves only this helper, and the test goes on
    // with its next line.
    void answer(const char *button)
    {
        ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }));
        auto *chosen = question()->findChild<QAbstractButton *>(QString::fromLatin1(button));
        ASSERT_TRUE(chosen) << button;
        chosen->click();
        ASSERT_TRUE(oz::test::waitUntil([this] { return question() == nullptr; }));
        // Leaving may go on after the dialog has closed, so pending work is run before the caller
        // checks the outcome.
        oz::test::runUntilIdle();
    }

    AccountingShell *shell = nullptr;
};

TEST_F(LeavingWithUnsavedWorkTest, NoKeyAtASectionsRootLeavesItOrTheModule)
{
    BookSettingsForm *form = openTypedSettings();
    ASSERT_TRUE(form);
    // Sends Escape, Backspace and Alt+Left in turn, each to whichever widget then has the focus,
    // as the key before may have moved it.
    const auto pressAll = [] {
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                             std::pair{Qt::Key_Left, Qt::AltModifier}}) {
            QWidget *focused = QApplication::focusWidget();
            ASSERT_TRUE(focused);
            QTest::keyClick(focused, key, modifiers);
        }
    };
    auto *line = qobject_cast<QLineEdit *>(form->findChild<AcTextField *>(QStringLiteral("settingsCompany"))->editor());
    navigator.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&navigator));
    line->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), line) << "the field has the keys";
    // Escape is tried first in the field, then all the keys with the focus on the shell. Backspace
    // is kept out of the field, where it would only delete a character.
    QTest::keyClick(line, Qt::Key_Escape);
    shell->setFocus();
    pressAll();
    oz::test::runUntilIdle();
    EXPECT_EQ(navigator.depth(), 2) << "the module stays";
    EXPECT_EQ(section(), AcSection::settings);
    // The same pointer means that the form was neither closed nor built again, so the typed name
    // was not lost that way.
    EXPECT_EQ(shell->findChild<BookSettingsForm *>(), form);
    EXPECT_FALSE(question());
}

// Declared early because WayOut's functions take a ShellWayOut, while ShellWayOut needs WayOut as
// its parameter type.
class ShellWayOut;

// One way of leaving the settings: take starts it, and taken tells whether it went through. The
// name ends up in the test's name, so it may hold only letters, digits and underscores.
struct WayOut {
    const char *name;
    std::function<void(ShellWayOut &)> take;
    // Whether the way out was taken: the section changed, or the module closed.
    std::function<bool(ShellWayOut &)> taken;
};

// The functions in WayOut are not members of the fixture and cannot reach its protected parts, so
// these public methods pass on what they need.
class ShellWayOut : public LeavingWithUnsavedWorkTest, public testing::WithParamInterface<WayOut>
{
public:
    [[nodiscard]] AccountingShell *shown() const { return shell; }
    [[nodiscard]] int depth() const { return navigator.depth(); }
    [[nodiscard]] AcSection current() { return section(); }
    [[nodiscard]] tk::Ref ref() { return container.ref(); }
};

// Takes the same way out twice over one form. Cancel must leave the section, the form and the
// typed name as they were, so the second attempt has to ask again; the other button then lets it
// through. Neither answer may save.
TEST_P(ShellWayOut, AsksAboutTheTypedSettingsAndACancelKeepsThem)
{
    BookSettingsForm *form = openTypedSettings();
    ASSERT_TRUE(form);
    GetParam().take(*this);
    answer("cancelButton");
    EXPECT_FALSE(GetParam().taken(*this));
    EXPECT_EQ(shell->findChild<BookSettingsForm *>(), form);
    EXPECT_EQ(form->findChild<AcTextField *>(QStringLiteral("settingsCompany"))->text(), "Acme Signs & Displays");
    EXPECT_EQ(books.sent("settings.save"), 0) << "Cancel sends nothing";

    GetParam().take(*this);
    answer("otherButton");
    // Leaving can finish after the question has closed, so the result is awaited here. After
    // Cancel it is checked at once, because answer() has already run what was pending.
    EXPECT_TRUE(oz::test::waitUntil([&] { return GetParam().taken(*this); }, 3000));
    EXPECT_EQ(books.sent("settings.save"), 0) << "Discard sends nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ShellWayOut,
    testing::Values(WayOut{"another_section", [](ShellWayOut &test) { goToSection(test.ref(), AcSection::sales); },
                           [](ShellWayOut &test) { return test.current() == AcSection::sales; }},
                    WayOut{"back_to_workspace",
                           [](ShellWayOut &test) {
                               QTest::mouseClick(test.shown()->findChild<QWidget *>(QStringLiteral("acWorkspaceLink")), Qt::LeftButton);
                           },
                           [](ShellWayOut &test) { return test.depth() == 1; }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::accounting::shell_test

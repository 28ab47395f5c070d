/*
 * Drives the main window's menu bar as a user would, by triggering actions and sending keys, and
 * checks the effect on the window, the clipboard and the focused field. The helpers find menus and
 * items by their visible text. Editing commands depend on which widget has focus and what it has
 * selected, so those tests show and activate the window, set focus and selection, and call
 * updateEditActions() before they look at an item. Fields and buttons are made children of the
 * engine view, which puts them inside the window and leaves their deletion to it.
 */
#include "runner/main_menu.h"

#include "runner/main_window.h"
#include "tests/support/snapshot.h"
#include "toolkit/engine/engine_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The title must match exactly, and a mnemonic ampersand would count as part of it. Gives null
// when no menu has that title.
QMenu *menuNamed(const MainWindow &window, const QString &title)
{
    for (QAction *action : window.menuBar()->actions()) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// Null when either the menu or the item is missing. It compares the text an item has now, so an
// item that renames itself is no longer found under its old name.
QAction *actionNamed(const MainWindow &window, const QString &menu, const QString &text)
{
    const QMenu *found = menuNamed(window, menu);
    if (found == nullptr)
        return nullptr;
    for (QAction *action : found->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The menus as "menu: item [keys]" lines, separators left out.
QStringList describeMenus(const MainWindow &window)
{
    QStringList lines;
    for (const QAction *top : window.menuBar()->actions()) {
        for (const QAction *item : top->menu()->actions()) {
            // An item without a shortcut has an empty key text and so ends in "[]".
            if (!item->isSeparator())
                lines.append(QStringLiteral("%1: %2 [%3]").arg(top->text(), item->text(), item->shortcut().toString()));
        }
    }
    return lines;
}

// Focus and shortcuts work only in an active window, hence the wait. The function returns void
// because ASSERT needs that, and a failed ASSERT leaves only this helper, not the test that called
// it.
void showActive(MainWindow &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(MainMenu, HasItsMenusAndItemsInOrderWithTheirKeys)
{
    MainWindow window;
    // Standard keys differ between platforms, so the expected text is asked of Qt; the keys
    // written out below are the same everywhere.
    const auto keys = [](QKeySequence::StandardKey key) { return QKeySequence(key).toString(); };
    const QStringList expected = {
        "Ozmira: About Ozmira []",
        "Ozmira: Quit Ozmira [Ctrl+Q]",
        "Edit: Undo [" + keys(QKeySequence::Undo) + "]",
        "Edit: Redo [" + keys(QKeySequence::Redo) + "]",
        "Edit: Cut [" + keys(QKeySequence::Cut) + "]",
        "Edit: Copy [" + keys(QKeySequence::Copy) + "]",
        "Edit: Paste [" + keys(QKeySequence::Paste) + "]",
        "Edit: Select All [" + keys(QKeySequence::SelectAll) + "]",
        "View: Enter Full Screen [F11]",
        "Window: Minimize [Ctrl+M]",
        "Window: Zoom []",
    };
    EXPECT_EQ(describeMenus(window), expected);
    // On macOS Qt uses these roles to move the two items into the application menu, whatever their
    // text says.
    EXPECT_EQ(actionNamed(window, "Ozmira", "About Ozmira")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(actionNamed(window, "Ozmira", "Quit Ozmira")->menuRole(), QAction::QuitRole);
}

TEST(MainMenu, AboutShowsTheNameVersionAndBuild)
{
    MainWindow window;
    actionNamed(window, "Ozmira", "About Ozmira")->trigger();
    // Reaching this line shows that the box does not block: a box run with its own event loop
    // would hold up trigger() until it was closed. It is found because it is a child of the
    // window.
    const auto *box = window.findChild<QMessageBox *>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), "About Ozmira");
    EXPECT_TRUE(box->text().startsWith("Ozmira\n")) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral(OZ_VERSION))) << box->text().toStdString();
    EXPECT_TRUE(box->text().contains(QStringLiteral("build " OZ_BUILD_NUMBER))) << box->text().toStdString();
}

TEST(MainMenu, QuitByItsKeyClosesTheWindow)
{
    MainWindow window;
    showActive(window);
    QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
}

TEST(MainMenu, FullScreenTogglesAndItsItemSaysWhatItWillDo)
{
    MainWindow window;
    showActive(window);
    // The pointer is kept because the item changes its text; a second lookup under this name would
    // return null while the window is full screen.
    QAction *fullScreen = actionNamed(window, "View", "Enter Full Screen");
    ASSERT_NE(fullScreen, nullptr);
    fullScreen->trigger();
    EXPECT_TRUE(window.windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(fullScreen->text(), "Exit Full Screen");
    fullScreen->trigger();
    EXPECT_FALSE(window.windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_EQ(fullScreen->text(), "Enter Full Screen");
}

TEST(MainMenu, CopyAndPasteActOnTheFocusedFieldInTheView)
{
    MainWindow window;
    auto *field = new QLineEdit(QStringLiteral("order 1042"), window.engineView());
    showActive(window);
    field->setFocus();
    field->selectAll();
    // Brings the items up to date with the selection just made. A disabled action ignores
    // trigger(), so the enabled state is asserted before each use.
    window.mainMenu()->updateEditActions();
    QAction *copy = actionNamed(window, "Edit", "Copy");
    QAction *paste = actionNamed(window, "Edit", "Paste");
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "order 1042");

    // Clearing the field removes the selection but not the clipboard's text, so Paste has
    // something to insert while Copy has nothing to take. The text then makes a full round trip
    // back into the field.
    field->clear();
    window.mainMenu()->updateEditActions();
    ASSERT_TRUE(paste->isEnabled());
    EXPECT_FALSE(copy->isEnabled()) << "nothing is selected in an empty field";
    paste->trigger();
    EXPECT_EQ(field->text(), "order 1042");
}

TEST(MainMenu, EditingCommandsAreDisabledWithoutATextWidgetFocused)
{
    MainWindow window;
    auto *button = new QPushButton(QStringLiteral("Save"), window.engineView());
    auto *field = new QLineEdit(QStringLiteral("secret"), window.engineView());
    showActive(window);

    const struct {
        const char *name;
        QWidget *focus;
    } cases[] = {{"nothing focused", nullptr}, {"a button focused", button}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Showing the window may already have given a child the focus, so the case without focus
        // has to take it away explicitly.
        if (c.focus)
            c.focus->setFocus();
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        window.mainMenu()->updateEditActions();
        for (const char *item : {"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"})
            EXPECT_FALSE(actionNamed(window, "Edit", item)->isEnabled()) << item;
    }

    // A password field lets its text be replaced but never copied out.
    field->setEchoMode(QLineEdit::Password);
    field->setFocus();
    // With all the text selected, a disabled Copy or Cut can come only from the password mode and
    // not from an empty selection.
    field->selectAll();
    window.mainMenu()->updateEditActions();
    EXPECT_FALSE(actionNamed(window, "Edit", "Copy")->isEnabled());
    EXPECT_FALSE(actionNamed(window, "Edit", "Cut")->isEnabled());
    EXPECT_TRUE(actionNamed(window, "Edit", "Paste")->isEnabled());
}

TEST(MainMenu, AFocusedFieldKeepsItsOwnCopyKey)
{
    MainWindow window;
    auto *field = new QLineEdit(QStringLiteral("ink"), window.engineView());
    showActive(window);
    field->setFocus();
    field->selectAll();
    // Empties what an earlier test may have copied, so that "ink" can only come from the key press
    // below.
    QApplication::clipboard()->clear();
    // The Edit menu's Copy has the same shortcut. A focused line edit claims its editing keys
    // before shortcuts are matched, so the copy happens even though updateEditActions() was not
    // called.
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "ink");
}

TEST(MainMenu, PictureWithTheEditMenuOpen)
{
    MainWindow window;
    auto *field = new QLineEdit(QStringLiteral("Banner 3 x 1 m"), window.engineView());
    field->setGeometry(40, 40, 320, 32);
    window.resize(900, 560);
    showActive(window);
    field->setFocus();
    field->selectAll();
    QMenu *edit = menuNamed(window, "Edit");
    // The lower left corner of the Edit title, in the menu bar's coordinates; popup() wants screen
    // coordinates, so it is mapped before use. Unlike exec(), popup() returns at once and lets the
    // test go on with the menu open.
    const QPoint below = window.menuBar()->actionGeometry(edit->menuAction()).bottomLeft();
    edit->popup(window.menuBar()->mapToGlobal(below));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));

    // The open menu is a window of its own: drawn over the window where it stands.
    QImage picture = window.grab().toImage();
    {
        // The block ends the painter before the picture is read again below.
        QPainter painter(&picture);
        // A menu's position is in screen coordinates, the picture's in the window's. With the
        // window's contents at (100, 50) and the menu at (140, 75), it is drawn at (40, 25).
        painter.drawPixmap(window.mapFromGlobal(edit->pos()), edit->grab());
    }
    // snapshot() takes a widget, so the finished picture is put in a label of exactly its size,
    // which neither crops it nor adds a border.
    QLabel label;
    label.setPixmap(QPixmap::fromImage(picture));
    label.resize(picture.size());
    EXPECT_FALSE(oz::test::snapshot(&label, QStringLiteral("runner/main_window_edit_menu")).isEmpty());
    edit->close();
}

} // namespace

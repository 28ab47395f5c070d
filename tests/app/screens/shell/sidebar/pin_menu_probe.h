#pragma once
// Reads and drives the sidebar's pin menus as a user does: the entries as they read, the menu
// that opened, the lit entry, a click on an entry.
#include "screens/shell/sidebar/pin_menu.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

// The entries as they read, a disabled one marked " (off)" and the divider "---".
inline QStringList pinMenuTexts(const PinMenu &menu)
{
    QStringList texts;
    const PinMenuModel *model = menu.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (model->kindAt(row) == PinMenuModel::Kind::divider)
            texts.append(QStringLiteral("---"));
        else
            texts.append(index.data().toString() + (index.flags().testFlag(Qt::ItemIsEnabled) ? QString() : QStringLiteral(" (off)")));
    }
    return texts;
}

// The pin menu open now; fails the test when none opens.
inline PinMenu *openedPinMenu()
{
    PinMenu *menu = nullptr;
    EXPECT_TRUE(oz::test::waitUntil([&menu] {
        menu = qobject_cast<PinMenu *>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    })) << "a pin menu opens";
    return menu;
}

// The text of the entry the keyboard or the pointer lit, or nothing.
inline QString litPinMenuEntry(const PinMenu &menu)
{
    return menu.view()->currentIndex().data().toString();
}

// A key pressed while the menu is open, through the window system as a real press, so that
// it goes where the application sends it.
inline void pressOnPinMenu(const PinMenu &menu, Qt::Key key)
{
    QTest::keyClick(menu.windowHandle(), key);
}

inline void clickPinMenuEntry(const PinMenu &menu, const QString &text)
{
    const PinMenuModel *model = menu.model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        if (index.data().toString() != text)
            continue;
        menu.view()->scrollTo(index);
        const QPoint at = menu.view()->visualRect(index).center();
        QTest::mouseMove(menu.view()->viewport(), at);
        QTest::mouseClick(menu.view()->viewport(), Qt::LeftButton, {}, at);
        return;
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

} // namespace oz::test

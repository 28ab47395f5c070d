/*
 * Checks where overlay entries are placed, how they stack and which widget a point in the window
 * hits. Each test inserts widgets into the overlay of a shown 800 by 600 navigator, then compares
 * geometry or asks childAt who would receive a click. A "save" button at a known place on the page
 * shows whether clicks pass through. Tests that resize the window process events before looking
 * again.
 */
#include "toolkit/navigation/navigator.h"
#include "toolkit/navigation/overlay.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Ignores the route name and the arguments, so each push gives a page of the same kind. The button
// covers x from 300 to 419 and y from 20 to 49, which is why (310, 30) hits it.
QWidget *onePage(const QString &, const std::any &)
{
    auto *page = new QWidget;
    auto *button = new QPushButton(QStringLiteral("Save"), page);
    button->setObjectName(QStringLiteral("save"));
    button->setGeometry(300, 20, 120, 30);
    return page;
}

// The entries on show, bottom first, as the overlay stacks its children.
QList<QWidget *> shownEntries(const tk::Overlay *overlay)
{
    QList<QWidget *> shown;
    for (QWidget *child : overlay->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            shown.append(child);
    return shown;
}

class OverlayTest : public testing::Test
{
protected:
    OverlayTest() : navigator(key, &onePage)
    {
        navigator.resize(800, 600);
        navigator.show();
        navigator.pushNamed(QStringLiteral("/"));
        QCoreApplication::processEvents();
    }

    QWidget *saveButton() const { return navigator.currentPage()->findChild<QWidget *>(QStringLiteral("save")); }

    tk::NavigatorKey key;
    tk::Navigator navigator;
};

TEST_F(OverlayTest, ToastSitsInItsCornerAndLetsClicksElsewhereReachThePage)
{
    auto *toast = new QLabel(QStringLiteral("Saved"));
    toast->setFixedSize(200, 40);
    navigator.overlay()->insert(toast, tk::placement::aligned(Qt::AlignTop | Qt::AlignRight));
    // The entry keeps 16 pixels from the top and right edges: 800 - 16 - 200 = 584. After the
    // resize to 1000 the same sum gives 784.
    EXPECT_EQ(toast->geometry(), QRect(584, 16, 200, 40));
    EXPECT_EQ(navigator.childAt(QPoint(600, 30)), toast);
    EXPECT_EQ(navigator.childAt(QPoint(310, 30)), saveButton());

    navigator.resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(toast->geometry(), QRect(784, 16, 200, 40)) << "entries follow a resize";

    navigator.overlay()->remove(toast);
    // An overlay without entries hides itself, so the point where the toast was belongs to the
    // page again.
    EXPECT_FALSE(navigator.overlay()->isVisible());
    EXPECT_EQ(navigator.childAt(QPoint(790, 30)), navigator.currentPage());
}

// The page is pushed after both entries and must still end up beneath them, since pages and
// overlay entries are stacked separately.
TEST_F(OverlayTest, EntriesStackInInsertionOrderAboveLaterPages)
{
    auto *barrier = new tk::ModalBarrier({.dismissible = false});
    auto *progress = new QLabel(QStringLiteral("Uploading"));
    navigator.overlay()->insert(barrier, tk::placement::fill());
    navigator.overlay()->insert(progress, tk::placement::centered());
    navigator.pushNamed(QStringLiteral("/next"));
    EXPECT_EQ(shownEntries(navigator.overlay()), (QList<QWidget *>{barrier, progress}));
    EXPECT_EQ(navigator.childAt(progress->geometry().center()), progress);
    EXPECT_EQ(navigator.childAt(QPoint(310, 30)), barrier) << "a new page does not rise above modal progress";
    delete progress;
    EXPECT_EQ(shownEntries(navigator.overlay()), QList<QWidget *>{barrier}) << "an entry deleted by its owner leaves the overlay";
}

TEST_F(OverlayTest, ADialogNarrowerThanItAskedForIsAsTallAsItsWrappedTextNeeds)
{
    auto *dialog = new QWidget;
    auto *column = new QVBoxLayout(dialog);
    auto *text = new QLabel(QStringLiteral("A long explanation that wraps onto more lines as the dialog narrows. ").repeated(4));
    text->setWordWrap(true);
    column->addWidget(text);
    dialog->setMinimumWidth(0);
    navigator.overlay()->insert(dialog, tk::placement::centered());
    const int wide = dialog->height();

    navigator.resize(240, 600);
    QCoreApplication::processEvents();
    // A centred entry leaves 48 pixels of the window width free in total, so a 240 pixel window
    // gives 192. The height must then follow from that width, not from the earlier, wider layout.
    EXPECT_EQ(dialog->width(), 240 - 48);
    EXPECT_EQ(dialog->height(), dialog->heightForWidth(240 - 48));
    EXPECT_GT(dialog->height(), wide) << "the text wraps onto more lines";
    navigator.overlay()->remove(dialog);
    delete dialog;
}

} // namespace

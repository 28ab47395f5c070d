#include "tests/app/layout/shop_check.h"

#include "components/elided_label.h"
#include "tests/app/layout/shop_window.h"
#include "tests/support/snapshot.h"

#include <toolkit/navigation/modal_barrier.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace oz::test {

void PrintTo(const Screen &screen, std::ostream *out)
{
    *out << screen.name;
}

namespace {

bool isToastCard(const QWidget &widget)
{
    return widget.objectName() == QLatin1String("toastCard");
}

// A dialog, sheet or popover the navigator shows in its overlay: every entry but the barriers
// behind them and the toasts.
bool isOverlayPanel(const QWidget &widget)
{
    return dynamic_cast<const tk::Overlay *>(widget.parentWidget()) && !qobject_cast<const tk::ModalBarrier *>(&widget)
           && widget.objectName() != QLatin1String("toastHost");
}

QString knownFindingsPath()
{
    return QDir(qEnvironmentVariable("OZ_SOURCE_DIR")).filePath(QStringLiteral("tests/app/layout/known_findings.txt"));
}

} // namespace

LayoutRules shopRules(const ShopWindow &window)
{
    return {.asksEliding = [](const QWidget &widget) { return qobject_cast<const ElidedLabel *>(&widget) != nullptr; },
            .isToast = isToastCard,
            .isSheet = isOverlayPanel,
            .view = [&window] { return static_cast<QWidget *>(&window.app->navigator()); },
            .viewHeight = 720};
}

QString screenKey(const Screen &screen)
{
    return screen.view.isEmpty() ? screen.route : screen.route + QLatin1Char('#') + screen.view;
}

void expectOnlyKnownFindings(const QString &key, const std::set<LayoutFinding> &found)
{
    const KnownFindings known(knownFindingsPath());
    for (const QString &line : known.unknown(key, found))
        ADD_FAILURE() << "found: " << line.toStdString();
    for (const QString &line : known.stale(key, found))
        ADD_FAILURE() << "no longer found, its line goes: " << line.toStdString();
}

void inspectAndSnapshot(ShopWindow &window, const QString &picture, std::set<LayoutFinding> &found)
{
    const std::set<LayoutFinding> here = LayoutCheck(shopRules(window)).inspect(*window.app);
    found.insert(here.begin(), here.end());
    // A page whose least width is more than the window was asked for holds the window wide:
    // the user cannot make it narrower, and its phone layout never shows.
    if (window.app->width() != window.askedWidth())
        found.insert({.rule = QStringLiteral("holds-window-wide"), .objectName = window.app->objectName(),
                      .text = QStringLiteral("%1 px wide when asked for %2").arg(window.app->width()).arg(window.askedWidth())});
    EXPECT_FALSE(snapshot(window.app.get(), QStringLiteral("layout/") + picture).isEmpty());
    // A menu is a window of its own: its picture stands beside the window's.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        EXPECT_FALSE(snapshot(popup, QStringLiteral("layout/%1_menu").arg(picture)).isEmpty());
    }
}

} // namespace oz::test

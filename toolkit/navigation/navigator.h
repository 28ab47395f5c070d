#pragma once
// A stack of pages shown one at a time, with an Overlay above them. Pages come by name from
// the route generator, which returns nullptr for an unknown name or arguments of the wrong
// type: then nothing is pushed and the push completes at once without a result. Every push
// completes with the result its page was popped with (an empty std::any when popped without
// one or removed). Dialogs and bottom sheets are popup routes on the same stack: pop() closes
// the topmost one first, and their results come back the same way. A pushed page (any page but
// the first) is popped by the platform's back keys and buttons as the user expects of a desktop
// window: Escape, Alt+Left, Backspace, the Back key and the mouse's back button, whichever the
// page and its fields leave unused; popups close by their own keys.
//
//   struct TaskArgs { int taskId; };
//   tk::Navigator navigator(key, [](const QString &name, const std::any &args) -> QWidget * {
//       if (name == QStringLiteral("/task"))
//           if (const auto *task = std::any_cast<TaskArgs>(&args))
//               return new TaskPage(task->taskId);
//       return nullptr;
//   });
//   navigator.pushNamed(QStringLiteral("/home"));
//   const std::any picked = co_await tk::guarded(this, navigator.pushNamed(QStringLiteral("/task"), TaskArgs{7}));
//   navigator.pop(QStringLiteral("saved"));                  // from the task page
//   navigator.pushNamedAndRemoveUntil(QStringLiteral("/login"), [](const QString &) { return false; });
#include "toolkit/async/completer.h"
#include "toolkit/navigation/modal_barrier.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/overlay.h"

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <vector>

class QKeyEvent;
class QStackedLayout;

namespace tk {

using RouteGenerator = std::function<QWidget *(const QString &name, const std::any &arguments)>;
using RoutePredicate = std::function<bool(const QString &routeName)>;

struct PopupOptions {
    QString name;
    BarrierOptions barrier;
};

class Navigator final : public QWidget
{
public:
    Navigator(NavigatorKey key, RouteGenerator generator, QWidget *parent = nullptr);
    ~Navigator() override;

    // The navigator a widget is shown in, or nullptr.
    [[nodiscard]] static Navigator *of(const QWidget *widget);

    Future<std::any> pushNamed(const QString &name, const std::any &arguments = {});
    // Takes ownership of page.
    Future<std::any> push(QWidget *page, const QString &name = {});
    // The new page replaces the top route, whose push completes with `result`.
    Future<std::any> pushReplacementNamed(const QString &name, const std::any &arguments = {}, std::any result = {});
    // Removes routes from the top until `keep` accepts one (or none is left), then pushes.
    Future<std::any> pushNamedAndRemoveUntil(const QString &name, const RoutePredicate &keep, const std::any &arguments = {});
    // Shows content centred (a dialog) or along the bottom (a sheet) above a barrier; a
    // dismissible barrier's click pops it without a result.
    Future<std::any> showDialog(QWidget *content, PopupOptions options = {});
    // A dialog kept `insets` from the overlay's edges. Negative insets let a transparent margin of
    // the content, such as the room for its shadow, reach past where the dialog itself stops.
    Future<std::any> showDialog(QWidget *content, PopupOptions options, QMargins insets);
    Future<std::any> showBottomSheet(QWidget *content, PopupOptions options = {});

    // Closes the top route with `result`. The last page is never popped: returns false then.
    bool pop(std::any result = {});
    [[nodiscard]] bool canPop() const { return m_routes.size() > 1; }

    [[nodiscard]] int depth() const { return static_cast<int>(m_routes.size()); }
    [[nodiscard]] QWidget *currentPage() const;
    // Bottom first, popups included.
    [[nodiscard]] QStringList routeNames() const;
    [[nodiscard]] Overlay *overlay() const { return m_overlay; }

    // Whether the key event asks to go back from a pushed page.
    [[nodiscard]] static bool isBackKey(const QKeyEvent &event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Route {
        QString name;
        QPointer<QWidget> page;
        QPointer<ModalBarrier> barrier; // set for popups
        Completer<std::any> completer;
    };

    [[nodiscard]] QWidget *generate(const QString &name, const std::any &arguments) const;
    Future<std::any> pushRoute(Route route);
    // A page or popup destroyed by its owner ends its route without a result.
    void dropDestroyedRoute(const QWidget *page);
    Future<std::any> showPopup(QWidget *content, PopupOptions options, OverlayPlacement placement);
    void removeTop(std::any result);
    void showTopPage();
    // A pushed page on top, not a popup: what the back keys and buttons pop.
    [[nodiscard]] bool canGoBack() const;

    NavigatorKey m_key;
    RouteGenerator m_generator;
    QStackedLayout *m_pages;
    Overlay *m_overlay;
    std::vector<Route> m_routes;
};

} // namespace tk

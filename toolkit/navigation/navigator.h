#pragma once
// A stack of pages shown one at a time, with an Overlay above them. Pages come by name from
// the route generator, which returns nullptr for an unknown name or arguments of the wrong
// type: then nothing is pushed and the push completes at once without a result. Every push
// completes with the result its page was popped with (an empty std::any when popped without
// one or removed). Dialogs and bottom sheets are popup routes on the same stack: pop() closes
// the topmost one first, and their results come back the same way. A pushed page (any page but
// the first) is left by the mouse's back button, which asks first about unsaved work in it. No key pops a page: Escape belongs to the
// topmost popup or menu, and a page that leaves by a key says so itself (isBackKey); popups
// close by their own keys.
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
//   navigator.push({.page = new EditorPage, .name = QStringLiteral("editor"), .transition = fade});
//   navigator.popUntilFirst();                               // back to the first page
#include "toolkit/async/completer.h"
#include "toolkit/navigation/modal_barrier.h"
#include "toolkit/navigation/navigator_key.h"
#include "toolkit/navigation/overlay.h"

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;
class QPixmap;
class QStackedLayout;

namespace tk {

using RouteGenerator = std::function<QWidget *(const QString &name, const std::any &arguments)>;
using RoutePredicate = std::function<bool(const QString &routeName)>;

struct PopupOptions {
    QString name;
    BarrierOptions barrier;
};

// How a page comes and goes: a cross-fade with the page beneath, `enter` long when it is pushed
// and `exit` long when it is popped, the page's opacity following `curve` (progress 0..1 to
// opacity 0..1; played backwards on the way out). No duration: the page shows at once.
struct PageTransition {
    std::chrono::milliseconds enter{0};
    std::chrono::milliseconds exit{0};
    std::function<double(double)> curve = [](double progress) { return progress; };
};

// A page with its name and transition, for the pushes that take a built page. The navigator
// takes ownership of `page`.
struct PageRoute {
    QWidget *page = nullptr;
    QString name;
    PageTransition transition;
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
    Future<std::any> push(PageRoute route);
    // The route's page replaces the top page, whose push completes with `result`.
    Future<std::any> pushReplacement(PageRoute route, std::any result = {});
    // Removes routes from the top until `keep` accepts one (or none is left), then pushes.
    Future<std::any> pushNamedAndRemoveUntil(const QString &name, const RoutePredicate &keep, const std::any &arguments = {});
    // Shows content centred (a dialog) or along the bottom (a sheet) above a barrier; a
    // dismissible barrier's click leaves it without a result (leave()).
    Future<std::any> showDialog(QWidget *content, PopupOptions options = {});
    // A dialog kept `insets` from the overlay's edges. Negative insets let a transparent margin of
    // the content, such as the room for its shadow, reach past where the dialog itself stops.
    Future<std::any> showDialog(QWidget *content, PopupOptions options, QMargins insets);
    Future<std::any> showBottomSheet(QWidget *content, PopupOptions options = {});

    // Closes the top route with `result`. The last page is never popped: returns false then.
    bool pop(std::any result = {});
    // Closes the top route with `result` only when `page` is what it shows (a page, or a popup's
    // content): a dialog closing itself twice pops nothing under it.
    bool popIfTop(const QWidget *page, std::any result = {});
    // The user's way back from `page` (its back control, the mouse's back button): closes its
    // route when it is on top, once the unsaved work in it (UnsavedWork) has been saved or
    // discarded; when the user cancels, nothing closes.
    void leave(QWidget *page);
    // Closes every route above the first page, each without a result; the top one leaves with
    // its transition.
    void popUntilFirst();
    [[nodiscard]] bool canPop() const { return m_routes.size() > 1; }

    [[nodiscard]] int depth() const { return static_cast<int>(m_routes.size()); }
    [[nodiscard]] QWidget *currentPage() const;
    // Bottom first, popups included.
    [[nodiscard]] QStringList routeNames() const;
    [[nodiscard]] Overlay *overlay() const { return m_overlay; }

    // Whether the key event is one of the platform's requests to go back (Escape, Alt+Left, the
    // Back key), for a page that leaves by a key. Backspace is never one: it edits.
    [[nodiscard]] static bool isBackKey(const QKeyEvent &event);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Route {
        QString name;
        QPointer<QWidget> page;
        QPointer<ModalBarrier> barrier; // set for popups
        PageTransition transition;
        Completer<std::any> completer;
    };

    [[nodiscard]] QWidget *generate(const QString &name, const std::any &arguments) const;
    // Pushes the page; with `replacedWith`, the top route first closes with that result.
    Future<std::any> pushPage(PageRoute pageRoute, std::optional<std::any> replacedWith);
    Future<std::any> pushRoute(Route route);
    // A page or popup destroyed by its owner ends its route without a result.
    void dropDestroyedRoute(const QWidget *page);
    Future<std::any> showPopup(QWidget *content, PopupOptions options, OverlayPlacement placement);
    void removeTop(std::any result);
    void showTopPage();
    // A pushed page on top, not a popup: what the mouse's back button pops.
    [[nodiscard]] bool canGoBack() const;
    // The page on show now, as a picture to fade from, when `duration` asks for a fade.
    [[nodiscard]] QPixmap pictureForFade(std::chrono::milliseconds duration) const;
    // The top page, to fade out, when it is a page whose transition has an exit.
    [[nodiscard]] QPixmap pictureOfTopPage() const;
    void fadeOut(const QPixmap &leaving, const PageTransition &transition);
    // Lays `picture` (what was shown) over the pages and fades it out over `duration`: the page
    // now on show appears through it. `opacityAt(progress)` is the picture's opacity.
    void fadeFrom(const QPixmap &picture, std::chrono::milliseconds duration, std::function<double(double)> opacityAt);

    NavigatorKey m_key;
    RouteGenerator m_generator;
    QStackedLayout *m_pages;
    Overlay *m_overlay;
    QPointer<QWidget> m_fade; // the picture of a fade in progress
    std::vector<Route> m_routes;
};

} // namespace tk

#include "toolkit/navigation/navigator.h"

#include "toolkit/navigation/unsaved_work.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStackedLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace tk {
namespace {

// The picture of the page that was on show, laid over the pages while it fades out. Clicks
// pass through it to the page that is now shown.
class FadeCover final : public QWidget
{
public:
    FadeCover(QPixmap picture, std::chrono::milliseconds duration, std::function<double(double)> opacityAt, QWidget *parent)
        : QWidget(parent), m_picture(std::move(picture)), m_opacityAt(std::move(opacityAt))
    {
        setObjectName(QStringLiteral("navigatorFade"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        auto *animation = new QVariantAnimation(this);
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        animation->setDuration(int(duration.count()));
        connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &progress) {
            m_progress = progress.toDouble();
            update();
        });
        connect(animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
        animation->start();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setOpacity(std::clamp(m_opacityAt(m_progress), 0.0, 1.0));
        painter.drawPixmap(rect(), m_picture);
    }

private:
    QPixmap m_picture;
    std::function<double(double)> m_opacityAt;
    double m_progress = 0;
};

} // namespace

Navigator::Navigator(NavigatorKey key, RouteGenerator generator, QWidget *parent)
    : QWidget(parent), m_key(std::move(key)), m_generator(std::move(generator)), m_pages(new QStackedLayout(this)),
      m_overlay(new Overlay(this))
{
    setObjectName(QStringLiteral("navigator"));
    m_pages->setContentsMargins(0, 0, 0, 0);
    m_key.bind(this);
    // The mouse's back button: seen before the widget under the pointer, which would take it
    // as any other press.
    qApp->installEventFilter(this);
}

Navigator::~Navigator()
{
    // Pushes still waiting end without a result rather than with a broken promise.
    for (Route &route : m_routes) {
        if (route.page)
            route.page->disconnect(this);
        route.completer.complete(std::any());
    }
}

Navigator *Navigator::of(const QWidget *widget)
{
    for (QWidget *each = widget ? widget->parentWidget() : nullptr; each; each = each->parentWidget()) {
        if (auto *navigator = dynamic_cast<Navigator *>(each))
            return navigator;
    }
    return nullptr;
}

Future<std::any> Navigator::pushNamed(const QString &name, const std::any &arguments)
{
    QWidget *page = generate(name, arguments);
    if (!page)
        return readyFuture(std::any());
    return push(page, name);
}

QWidget *Navigator::generate(const QString &name, const std::any &arguments) const
{
    QWidget *page = m_generator(name, arguments);
    if (!page)
        qWarning().noquote() << "No page for route" << name;
    return page;
}

Future<std::any> Navigator::push(QWidget *page, const QString &name)
{
    return push(PageRoute{.page = page, .name = name});
}

Future<std::any> Navigator::push(PageRoute pageRoute)
{
    return pushPage(std::move(pageRoute), std::nullopt);
}

Future<std::any> Navigator::pushReplacement(PageRoute pageRoute, std::any result)
{
    return pushPage(std::move(pageRoute), std::move(result));
}

Future<std::any> Navigator::pushPage(PageRoute pageRoute, std::optional<std::any> replacedWith)
{
    const QPixmap before = pictureForFade(pageRoute.transition.enter);
    if (replacedWith && !m_routes.empty())
        removeTop(std::move(*replacedWith));
    m_pages->addWidget(pageRoute.page);
    Route route;
    route.name = pageRoute.name;
    route.page = pageRoute.page;
    route.transition = pageRoute.transition;
    Future<std::any> result = pushRoute(std::move(route));
    // The keys of a pushed page go to it (and from it to here), not to the page it covers.
    QWidget *page = pageRoute.page;
    QWidget *focused = window()->focusWidget();
    if (depth() > 1 && focused != page && !page->isAncestorOf(focused))
        page->setFocus();
    // The new page fades in over the one beneath: the same as the one beneath fading out.
    if (!before.isNull())
        fadeFrom(before, pageRoute.transition.enter,
                 [curve = pageRoute.transition.curve](double progress) { return 1.0 - curve(progress); });
    return result;
}

Future<std::any> Navigator::pushNamedAndRemoveUntil(const QString &name, const RoutePredicate &keep, const std::any &arguments)
{
    QWidget *page = generate(name, arguments);
    if (!page)
        return readyFuture(std::any());
    while (!m_routes.empty() && !keep(m_routes.back().name))
        removeTop(std::any());
    return push(page, name);
}

Future<std::any> Navigator::showDialog(QWidget *content, PopupOptions options)
{
    return showPopup(content, std::move(options), placement::centered());
}

Future<std::any> Navigator::showDialog(QWidget *content, PopupOptions options, QMargins insets)
{
    return showPopup(content, std::move(options), placement::centered(insets));
}

Future<std::any> Navigator::showBottomSheet(QWidget *content, PopupOptions options)
{
    return showPopup(content, std::move(options), placement::bottomSheet());
}

Future<std::any> Navigator::showPopup(QWidget *content, PopupOptions options, OverlayPlacement placement)
{
    auto *barrier = new ModalBarrier(options.barrier);
    m_overlay->insert(barrier, placement::fill());
    m_overlay->insert(content, std::move(placement));
    // The keys go to the entry as they go to a popup of Qt's own, and come back when it goes
    // (the overlay gives the focus back): an edit under it has not ended, so a field that
    // saves when its edit ends keeps what was typed until the entry's answer.
    content->setFocus(Qt::PopupFocusReason);
    Route route;
    route.name = options.name;
    route.page = content;
    route.barrier = barrier;
    // A queued pop: the click that dismisses must not delete the barrier under its own handler.
    connect(barrier, &ModalBarrier::dismissed, this, [this, barrier] {
        if (!m_routes.empty() && m_routes.back().barrier == barrier)
            leave(m_routes.back().page);
    }, Qt::QueuedConnection);
    return pushRoute(std::move(route));
}

Future<std::any> Navigator::pushRoute(Route route)
{
    // QWidget announces its destruction while QPointers to it still hold, so compare addresses.
    connect(route.page, &QObject::destroyed, this, [this, page = route.page.data()] { dropDestroyedRoute(page); });
    Future<std::any> result = route.completer.future();
    m_routes.push_back(std::move(route));
    showTopPage();
    return result;
}

bool Navigator::pop(std::any result)
{
    if (!canPop())
        return false;
    const QPixmap leaving = pictureOfTopPage();
    const PageTransition transition = m_routes.back().transition;
    removeTop(std::move(result));
    showTopPage();
    fadeOut(leaving, transition);
    return true;
}

bool Navigator::popIfTop(const QWidget *page, std::any result)
{
    if (m_routes.empty() || m_routes.back().page.data() != page)
        return false;
    return pop(std::move(result));
}

void Navigator::leave(QWidget *page)
{
    if (m_routes.empty() || m_routes.back().page.data() != page)
        return;
    // With nothing to ask about, the page goes at once, as a plain pop does.
    leaveThen(page, [navigator = QPointer<Navigator>(this), page = QPointer<QWidget>(page)] {
        if (navigator && page)
            navigator->popIfTop(page);
    });
}

void Navigator::popUntilFirst()
{
    if (!canPop())
        return;
    const QPixmap leaving = pictureOfTopPage();
    const PageTransition transition = m_routes.back().transition;
    while (m_routes.size() > 1)
        removeTop(std::any());
    showTopPage();
    fadeOut(leaving, transition);
}

QPixmap Navigator::pictureOfTopPage() const
{
    const Route &top = m_routes.back();
    return top.barrier ? QPixmap() : pictureForFade(top.transition.exit);
}

void Navigator::fadeOut(const QPixmap &leaving, const PageTransition &transition)
{
    // The leaving page plays its entrance backwards over the page it uncovers.
    if (!leaving.isNull())
        fadeFrom(leaving, transition.exit, [curve = transition.curve](double progress) { return curve(1.0 - progress); });
}

QPixmap Navigator::pictureForFade(std::chrono::milliseconds duration) const
{
    QWidget *shown = currentPage();
    if (duration.count() <= 0 || !shown || !isVisible())
        return {};
    return shown->grab();
}

void Navigator::fadeFrom(const QPixmap &picture, std::chrono::milliseconds duration, std::function<double(double)> opacityAt)
{
    // A fade still running stops; the new one starts from the page itself.
    delete m_fade.data();
    auto *cover = new FadeCover(picture, duration, std::move(opacityAt), this);
    cover->setGeometry(rect());
    cover->show();
    cover->raise();
    m_overlay->raise();
    m_fade = cover;
}

QWidget *Navigator::currentPage() const
{
    return m_pages->currentWidget();
}

QStringList Navigator::routeNames() const
{
    QStringList names;
    for (const Route &route : m_routes)
        names.append(route.name);
    return names;
}

void Navigator::removeTop(std::any result)
{
    Route route = std::move(m_routes.back());
    m_routes.pop_back();
    if (route.page)
        route.page->disconnect(this);
    if (route.barrier) {
        m_overlay->remove(route.page);
        m_overlay->remove(route.barrier);
    } else if (route.page) {
        m_pages->removeWidget(route.page);
        route.page->hide();
        // Later, because the pop may come from a slot of the page itself.
        route.page->deleteLater();
    }
    route.completer.complete(std::move(result));
}

bool Navigator::canGoBack() const
{
    return canPop() && !m_routes.back().barrier && m_routes.back().page;
}

bool Navigator::isBackKey(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    switch (event.key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        return true;
    case Qt::Key_Left:
        return modifiers == Qt::AltModifier;
    case Qt::Key_Backspace: // some platforms' standard Back sequence holds it
        return false;
    default:
        return event.matches(QKeySequence::Back);
    }
}

bool Navigator::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseButtonPress)
        return false;
    if (static_cast<QMouseEvent *>(event)->button() != Qt::BackButton || !watched->isWidgetType())
        return false;
    auto *target = static_cast<QWidget *>(watched);
    // The innermost navigator of the widget takes the click, and goes back once per click: on
    // its release. It keeps the click even when it has nowhere to go, so the page that holds it
    // (a module at its first page) is not left by a click passed on to it.
    // A click passed on from a page reaches its navigator itself too: that is the innermost.
    if (target != this && of(target) != this)
        return false;
    if (event->type() == QEvent::MouseButtonRelease && canGoBack()) {
        QWidget *page = m_routes.back().page;
        if (page == target || page->isAncestorOf(target))
            leave(page);
    }
    return true;
}

void Navigator::dropDestroyedRoute(const QWidget *page)
{
    const auto it = std::find_if(m_routes.begin(), m_routes.end(), [page](const Route &route) { return route.page.data() == page; });
    if (it == m_routes.end())
        return;
    Route route = std::move(*it);
    m_routes.erase(it);
    if (route.barrier)
        m_overlay->remove(route.barrier);
    route.completer.complete(std::any());
    showTopPage();
}

void Navigator::showTopPage()
{
    for (auto it = m_routes.rbegin(); it != m_routes.rend(); ++it) {
        if (!it->barrier && it->page) {
            m_pages->setCurrentWidget(it->page);
            break;
        }
    }
    m_overlay->raise();
}

} // namespace tk

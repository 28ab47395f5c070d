/*
 * Filters the application's events for a close of the content's window, holds it while a coroutine
 * asks about unsaved work, then closes the window again with the filter standing aside.
 */
#include "components/window_close_guard.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QApplication>
#include <QCloseEvent>

#include <utility>

namespace oz {
namespace {

// Guard and window may both be destroyed during the wait, hence the weak pointers.
QCoro::Task<> closeOnceLeft(QPointer<WindowCloseGuard> guard, QPointer<QWidget> window)
{
    auto asking = tk::mayLeave(window);
    const bool mayClose = co_await tk::guarded(guard.data(), std::move(asking));
    if (!guard)
        co_return;
    // Reset whatever the answer, so a later close can ask again.
    guard->stopAsking();
    if (mayClose && window)
        guard->closeAfterAsking(window);
}

} // namespace

WindowCloseGuard::WindowCloseGuard(QWidget *content) : QObject(content), m_content(content)
{
    // The window is the engine's or a test's, made before the content is put in it.
    qApp->installEventFilter(this);
}

void WindowCloseGuard::closeAfterAsking(QWidget *window)
{
    // close() sends its event synchronously, back through eventFilter(), so the flag is needed
    // only around this call.
    m_letThrough = true;
    window->close();
    m_letThrough = false;
}

bool WindowCloseGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || watched != m_content->window() || m_letThrough)
        return false;
    QWidget *window = m_content->window();
    if (!tk::UnsavedWork::hasQuestion() || tk::UnsavedWork::dirtyWithin(window).empty())
        return false;
    event->ignore();
    // Repeated closes are held too, but only the first starts the questions.
    if (!std::exchange(m_asking, true))
        tk::launch(this, closeOnceLeft(this, window));
    return true;
}

} // namespace oz

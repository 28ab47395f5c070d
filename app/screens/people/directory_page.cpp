/*
 * Runs the cycle the directory pages share: showing the page or resizing its window leads to
 * render(), which the concrete page implements. That page can pass its list's state through
 * chooseDirectoryBody() and takeBody() to learn whether a new body is needed.
 */
#include "screens/people/directory_page.h"

#include "screens/people/directory_frame.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace oz::people {

DirectoryBodyChoice chooseDirectoryBody(const DirectoryListLook &look)
{
    if (look.loading && !look.hasRecords)
        return {.kind = DirectoryBodyKind::loading};
    if (look.error)
        return {.kind = DirectoryBodyKind::error, .error = *look.error};
    if (look.anyVisible)
        return {.kind = look.grid ? DirectoryBodyKind::grid : DirectoryBodyKind::table};
    // Records held but none visible means the filters hide them all, so `filtered` is simply
    // hasRecords at this point.
    return {.kind = DirectoryBodyKind::empty, .filtered = look.hasRecords};
}

DirectoryPage::DirectoryPage(const QString &searchHint, DirectoryToolbar::Actions toolbarActions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_frame(new DirectoryFrame(m_theme))
    , m_toolbar(new DirectoryToolbar(searchHint, std::move(toolbarActions), m_theme))
{
    setFocusPolicy(Qt::StrongFocus);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_frame);
    m_frame->setToolbar(m_toolbar);
    // A turn later: the page it is made as is whole, and its first frame, loading rows, is up.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        // Pure virtual in this class, so the constructor itself could not call it.
        loadList();
    });
}

bool DirectoryPage::narrow() const
{
    return window()->width() <= kNarrowWidth;
}

void DirectoryPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The page may have moved to another window since it was last shown; the filter moves along,
    // so the old window's resizes no longer count.
    if (window() != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = window();
        m_watchedWindow->installEventFilter(this);
    }
    render();
}

bool DirectoryPage::eventFilter(QObject *watched, QEvent *event)
{
    // Later, not inside the resize: the window may be laying out the very parts a render replaces.
    if (watched == m_watchedWindow && event->type() == QEvent::Resize)
        renderSoon();
    return QWidget::eventFilter(watched, event);
}

void DirectoryPage::renderSoon()
{
    if (m_renderQueued)
        return;
    m_renderQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before render(), so a request made while rendering queues another turn.
        m_renderQueued = false;
        render();
    });
}

void DirectoryPage::showHeader(const DirectoryHeaderParams &params, DirectoryHeader::Actions actions)
{
    // With equal params the new `actions` are dropped and the first ones stay in use, so they must
    // not depend on anything the params leave out.
    if (auto *shown = qobject_cast<DirectoryHeader *>(m_frame->header()); shown && shown->params() == params)
        return;
    m_frame->setHeader(new DirectoryHeader(params, std::move(actions), m_theme));
}

bool DirectoryPage::takeBody(const DirectoryBodyChoice &choice)
{
    // The first choice may equal m_body's default, loading; the check for a missing body is what
    // gets it built.
    const bool rebuild = !m_frame->body() || choice != m_body;
    m_body = choice;
    return rebuild;
}

} // namespace oz::people

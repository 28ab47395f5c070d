/*
 * Shows a task's panel in a stack that starts on a skeleton placeholder. A local copy, if there is
 * one, is shown at once, and a load started right after replaces it when it succeeds. Both go
 * through show, which lets the m_showTask callback reuse or replace the panel.
 */
#include "components/phone_kit/mobile_task_detail_page.h"

#include "components/skeletons/detail_panel_skeleton.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QPainter>
#include <QStackedLayout>

namespace oz {

MobileTaskDetailPage::MobileTaskDetailPage(LocalTask localTask, LoadTask loadTask, ShowTask showTask, std::function<void()> changed,
                                           ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_localTask(std::move(localTask))
    , m_loadTask(std::move(loadTask))
    , m_showTask(std::move(showTask))
    , m_changed(std::move(changed))
    , m_theme(std::move(theme))
    , m_stack(new QStackedLayout(this))
    , m_placeholder(new DetailPanelSkeleton(true, m_theme))
{
    setObjectName(QStringLiteral("mobileTaskDetailPage"));
    m_stack->addWidget(m_placeholder);
    // Connected after the placeholder is added, so its becoming current sends no signal, but
    // before the local copy can be shown.
    connect(m_stack, &QStackedLayout::currentChanged, this, [this] { emit placeholderShownChanged(showsPlaceholder()); });
    if (m_localTask)
        show(m_localTask());
    tk::launch(this, load(false));
}

bool MobileTaskDetailPage::showsPlaceholder() const
{
    return m_stack->currentWidget() == m_placeholder;
}

void MobileTaskDetailPage::reload()
{
    tk::launch(this, load(true));
}

// The latest load wins: if load 2 starts while load 1 is waiting, load 1 finds the generation at 2
// and drops its result. A reload still tells the opener once its load has ended, even if that load
// failed or was overtaken.
QCoro::Task<> MobileTaskDetailPage::load(bool thenTellOpener)
{
    const int generation = ++m_generation;
    ++m_loads;
    // A failed load leaves what is shown: the held copy, or the placeholder.
    const tk::ErrorHandler shownStays = [](std::exception_ptr error) { qInfo().noquote() << "task not loaded: " + tk::describeError(error); };
    auto loading = tk::guarded(this, m_loadTask());
    TaskRow loaded = (co_await tk::guardedCall(std::move(loading), shownStays)).value_or(TaskRow());
    if (generation == m_generation && loaded)
        show(std::move(loaded));
    if (thenTellOpener && m_changed)
        m_changed();
}

void MobileTaskDetailPage::show(TaskRow task)
{
    if (!task)
        return;
    m_task = std::move(task);
    // The callback gets the current panel, null at first; returning the same one means it was
    // updated in place, and another one takes its place in the stack.
    QWidget *shown = m_showTask(*this, m_panel, m_task);
    if (shown != m_panel) {
        if (m_panel) {
            m_stack->removeWidget(m_panel);
            m_panel->deleteLater();
        }
        m_panel = shown;
        m_stack->addWidget(m_panel);
    }
    m_stack->setCurrentWidget(m_panel);
}

void MobileTaskDetailPage::paintEvent(QPaintEvent *)
{
    // White, as the bar of the pushed page it is shown in: the bar above and the panel are one
    // strip in both looks.
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz

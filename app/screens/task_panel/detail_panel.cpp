#include "screens/task_panel/detail_panel.h"

#include "components/form_kit/ghost_text_field.h"
#include "components/toast/app_toast.h"
#include "components/toast/failure_toast.h"
#include "components/unsaved_work_question.h"
#include "core/models/project.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "providers/member_provider.h"
#include "providers/printer_provider.h"
#include "providers/project_provider.h"
#include "providers/session_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/action_bar.h"
#include "screens/task_panel/compact_width.h"
#include "screens/task_panel/costing_tab.h"
#include "screens/task_panel/delete_task_dialog.h"
#include "screens/task_panel/discussion/panel_discussion.h"
#include "screens/task_panel/files_tab.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/panel_header.h"
#include "screens/task_panel/panel_memory.h"
#include "screens/task_panel/panel_tabs.h"
#include "screens/task_panel/panel_toolbar.h"
#include "screens/task_panel/task_cell_saves.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

namespace oz {
namespace {

// The task's project among the loaded ones. A task whose project is not loaded shows none,
// never another project's name.
ProjectRow projectOf(const Task &task, const std::vector<ProjectRow> &projects)
{
    const auto found = std::ranges::find_if(projects, [&task](const ProjectRow &project) { return project->id() == task.projectId; });
    return found == projects.end() ? nullptr : *found;
}

// The first member, in the list's order, who is among the task's assignees.
std::optional<Member> assigneeOf(const Task &task, const std::vector<Member> &members)
{
    const auto found = std::ranges::find_if(members, [&task](const Member &member) {
        return std::ranges::find(task.assignees, member.id) != task.assignees.end();
    });
    return found == members.end() ? std::nullopt : std::optional(*found);
}

TaskRow withChange(const TaskRow &task, const std::function<void(Task &)> &change)
{
    Task changed = *task;
    change(changed);
    return makeTaskRow(std::move(changed));
}

} // namespace

DetailPanel::DetailPanel(tk::Ref ref, TaskRow task, Host host, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_task(std::move(task))
    , m_host(std::move(host))
    , m_theme(std::move(theme))
    , m_toolbar(new PanelToolbar({.close = [this] {
                                      // A typed name or spec edit is saved or let go first.
                                      tk::leaveThen(this, [this] {
                                          if (m_host.onClose)
                                              m_host.onClose();
                                      });
                                  },
                                  .copyId = [this] { copyTaskId(); },
                                  .openDiscussion = [this] { m_discussion->open(); },
                                  .deleteTask = [this] {
                                      // Once the task is gone the host closes the panel, if it is still open.
                                      (void)showDeleteTaskDialog(m_ref, this, m_task, [panel = QPointer(this)] {
                                          if (panel && panel->m_host.onClose)
                                              panel->m_host.onClose();
                                      });
                                  }},
                                 m_theme))
    , m_header(new PanelHeader([this](const QString &text) { onNameCommitted(text); },
                               [this](TaskStatus stage) { onAdvanceTask(true, stage); }, m_theme))
    , m_tabs(new PanelTabs([this](PanelTab tab) { selectTab(tab); }, m_theme))
    , m_stack(new QStackedWidget)
    , m_overview(new OverviewTab({.datePicked = [this](QDate day) { onDatePicked(day); },
                                  .priorityChosen = [this](TaskPriority priority) { tk::launch(this, savePriority(m_task, priority)); },
                                  .billingChosen = [this](BillingStatus status) { tk::launch(this, saveBilling(m_task, status)); },
                                  .printSpecsChanged = [this](PrintSpecsChange change) { return savePrintSpecs(m_task, std::move(change)); },
                                  .specSheets = specSheetActions(),
                                  .startPrintJob = [this] { startPrintJob(); },
                                  .fetchPrinters = [this] {
                                      // A failure leaves the card's title as it is; the holder keeps the error.
                                      PrinterNotifier &printers = m_ref.notifier(printerNotifierProvider);
                                      tk::launch(&printers, printers.fetchPrinters());
                                  },
                                  .openDiscussion = [this] { m_discussion->open(); }},
                                 m_theme))
    , m_files(new FilesTab(filesTabActions(), [this] { return loadAttachments(); }, m_theme))
    , m_costing(new CostingTab(m_ref, m_theme))
    , m_actionBar(new ActionBar({.advance = [this] { onAdvanceTask(actionBarFacts().mayAdvance); },
                                 .moveBack = [this] { showStageBackMenu(); },
                                 .stopPrinting = [this] { wrapUpCancelledPrint(TaskStatus::waitingPrinting); },
                                 .printingComplete = [this] { wrapUpCancelledPrint(TaskStatus::printingCompleted); }},
                                m_theme))
    , m_tab(PanelMemory::lastTab())
{
    setObjectName(QStringLiteral("detailPanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_files->setObjectName(QStringLiteral("filesTab"));
    // Every tab is built now and kept: switching keeps each one's scroll position and state.
    m_stack->addWidget(m_overview);
    m_stack->addWidget(m_files);
    m_stack->addWidget(m_costing);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_toolbar);
    column->addWidget(m_header);
    column->addWidget(m_tabs);
    column->addWidget(m_stack, 1);
    column->addWidget(m_actionBar);
    m_actionBar->setVisible(m_host.showActionBar);
    declareUnsavedWork(m_header, {.isDirty = [this] { return m_header->hasTypedName(); },
                                  .save = [this] { return saveTypedName(); }});
    // Followed before the discussion reads the task's newest message from the shown copy.
    followTask();
    // Over everything else, made last so that it lies on top.
    m_discussion = new PanelDiscussion(m_ref, this, m_overview->discussionPreview(), m_task->id(), m_theme);

    // Only the now-printing card shows printers: a new list renders nothing else. Taken first, so
    // the card's first render already sees the printers the holder has.
    m_ref.select(printerNotifierProvider, &PrinterState::printers, this,
                 [this](const std::vector<Printer> &printers) { m_overview->showPrinters(printers); });
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_user = state.user;
        render();
    });
    m_ref.select(projectNotifierProvider, &ProjectState::projects, this, [this](const std::vector<ProjectRow> &projects) {
        m_projects = projects;
        render();
    });
    m_ref.select(memberNotifierProvider, &MemberState::members, this, [this](const std::vector<Member> &members) {
        m_members = members;
        render();
    });
    tk::launch(this, loadAttachments());
}

void DetailPanel::setTask(TaskRow task)
{
    if (!task || task == m_task)
        return;
    const bool another = task->id() != m_task->id();
    m_task = std::move(task);
    if (another) {
        followTask();
        m_discussion->showTask(m_task->id());
        showAttachments({});
        tk::launch(this, loadAttachments());
    }
    render();
}

void DetailPanel::followTask()
{
    // The copies the holders keep of this task: each new one is the task as it now is. The
    // default cache keeps the shown copy while the panel follows it, cached in a lane or not,
    // so an echo, a fetch or a move of a task no lane holds reaches the panel too. The copies
    // held when the panel is given the task may be older than the host's, so only the next
    // ones count.
    m_cacheCopy.close();
    m_heldCopy.close();
    const int taskId = m_task->id();
    m_follow = m_ref.notifier(taskCacheProvider(TaskFilter{})).follow(taskId, m_task);
    const auto laterCopies = [this] {
        return [this, held = std::make_shared<bool>(true)](const TaskRow &copy) {
            if (!std::exchange(*held, false))
                adopt(copy);
        };
    };
    m_cacheCopy = m_ref.select(
        taskCacheProvider(TaskFilter{}), [taskId](const FilteredTaskCacheState &state) { return state.shownTask(taskId); }, this,
        laterCopies());
    m_heldCopy = m_ref.watch(taskByIdProviderSimple(taskId), this, laterCopies());
}

void DetailPanel::adopt(const TaskRow &copy)
{
    if (!copy || copy == m_task || copy->id() != m_task->id())
        return;
    m_task = copy;
    render();
}

void DetailPanel::selectTab(PanelTab tab)
{
    PanelMemory::setLastTab(tab);
    m_tab = tab;
    render();
}

void DetailPanel::render()
{
    ++m_renders;
    const Task &task = *m_task;
    const bool price = m_user && m_user->canPriceQuotes();
    const bool record = m_user && m_user->canRecordMaterials();
    const ProjectRow project = projectOf(task, m_projects);
    m_toolbar->render(task.id(),
                      project ? std::optional(PanelToolbar::Breadcrumb{project->name, toQColor(project->color)}) : std::nullopt,
                      m_compact, task.unreadCount);
    m_header->render(task, m_advancing);
    std::vector<PanelTabs::Entry> entries;
    for (PanelTab tab : panelTabsFor(price, record))
        entries.push_back({tab, panelTabLabel(tab), tab == PanelTab::files ? std::optional(fileCount(m_attachments)) : std::nullopt});
    const PanelTab shown = oz::shownTab(m_tab, panelTabsFor(price, record));
    m_tabs->render(entries, shown);
    m_stack->setCurrentIndex(int(shown));
    m_overview->render({.task = m_task,
                        .project = project,
                        .assignee = assigneeOf(task, m_members),
                        .now = DateTime::now(),
                        .specMarks = m_ref.read(taskCacheProvider(TaskFilter{})).edits,
                        .maySchedulePrint = maySchedulePrint(),
                        .attachments = m_attachments});
    m_costing->render(m_task, price, record);
    m_actionBar->render(actionBarFacts());
}

QSize DetailPanel::sizeHint() const
{
    return {kWidth, QWidget::sizeHint().height()};
}

void DetailPanel::updateCompact()
{
    const bool compact = isCompactWidth(window()->width());
    if (compact == m_compact)
        return;
    m_compact = compact;
    layout()->setContentsMargins(compact ? 0 : 1, 0, 0, 0);
    render();
}

void DetailPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateCompact();
}

void DetailPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateCompact();
}

void DetailPanel::paintEvent(QPaintEvent *)
{
    // On a phone the panel is the page, on the page's own ground; beside the desktop page it is
    // a white strip with a light left border.
    if (m_compact)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, 1, height()), m_theme(colours::kBorder));
}

TaskRow DetailPanel::storedCopy() const
{
    const TaskRow cached = m_ref.read(taskCacheProvider(TaskFilter{})).shownTask(m_task->id());
    return cached ? cached : m_task;
}

std::optional<QString> DetailPanel::nameToSend(const QString &text)
{
    // The stored name, or it with blanks added around it, is no change.
    const QString stored = storedCopy()->name;
    if (text == stored || text.trimmed() == stored)
        return std::nullopt;
    // A blank name would leave the task without one: the field gets its name back.
    if (text.trimmed().isEmpty()) {
        m_header->restoreName(stored);
        return std::nullopt;
    }
    // The cache drops a name another loaded task has; say so rather than keep it in the field.
    if (!m_ref.read(taskCacheProvider(TaskFilter{})).canUpdateName(text, m_task->id())) {
        AppToast::warning(QStringLiteral("Name not changed"), {QStringLiteral("Another task already has this name.")});
        m_header->restoreName(stored);
        return std::nullopt;
    }
    return text;
}

void DetailPanel::onNameCommitted(const QString &text)
{
    if (const std::optional<QString> name = nameToSend(text))
        tk::launch(this, saveEdit(m_task, name, std::nullopt));
}

QCoro::Task<bool> DetailPanel::saveTypedName()
{
    // A name handed over meanwhile (the field lost the focus to the question) is on its way already.
    if (!m_header->hasTypedName())
        co_return true;
    const std::optional<QString> name = nameToSend(m_header->nameField()->text());
    if (!name)
        co_return !m_header->hasTypedName();
    auto saving = sendEdit(m_task, name, std::nullopt);
    co_return co_await saving;
}

QCoro::Task<> DetailPanel::saveEdit(TaskRow task, std::optional<QString> name, std::optional<DateTime> date)
{
    auto saving = sendEdit(std::move(task), std::move(name), std::move(date));
    co_await saving;
}

QCoro::Task<bool> DetailPanel::sendEdit(TaskRow task, std::optional<QString> name, std::optional<DateTime> date)
{
    const tk::ErrorHandler failed = [this, task, restoreName = name.has_value(), restoreDate = date.has_value(),
                                      toast = failureToast(QStringLiteral("Couldn’t save the task"))](std::exception_ptr error) {
        toast(error);
        // The field shows what is stored again, unless the panel shows another task by now.
        if (m_task->id() == task->id()) {
            const TaskRow stored = storedCopy();
            if (restoreName)
                m_header->restoreName(stored->name);
            if (restoreDate)
                m_overview->showDate(*stored);
        }
    };
    TaskCacheNotifier &cache = m_ref.notifier(taskCacheProvider(TaskFilter{}));
    auto saving = tk::guarded(this, cache.update(task, {.name = name, .date = date}));
    if (!co_await tk::guardedCall(std::move(saving), failed))
        co_return false;
    if (m_task->id() == task->id()) {
        adopt(withChange(m_task, [&name, &date](Task &saved) {
            if (name)
                saved.name = *name;
            if (date)
                saved.created = *date;
        }));
    }
    co_return true;
}

void DetailPanel::onDatePicked(QDate day)
{
    const std::optional<DateTime> stored = storedCopy()->created;
    // The input shows days, and the server keeps the day: the day shown again is no change.
    if (stored && stored->toLocal().date() == day)
        return;
    tk::launch(this, saveEdit(m_task, std::nullopt, DateTime::local({.year = day.year(), .month = day.month(), .day = day.day()})));
}

QCoro::Task<> DetailPanel::savePrintSpecs(TaskRow task, PrintSpecsChange change)
{
    TaskCacheNotifier &cache = m_ref.notifier(taskCacheProvider(TaskFilter{}));
    auto saving = tk::guarded(this, cache.update(task, {.newPrintSpecs = change.newPrintSpecs,
                                                        .updatedPrintSpecs = change.updatedPrintSpecs,
                                                        .deletePrintSpecId = change.deletePrintSpecId}));
    co_await saving;
    // The deleted spec leaves the task shown at once; the others change with the server's echo.
    if (const std::optional<int> deleted = change.deletePrintSpecId; deleted && m_task->id() == task->id()) {
        adopt(withChange(m_task, [deleted](Task &edited) {
            Task::PrintSpecs kept;
            for (const PrintSpec &spec : edited.printSpecs)
                if (spec.id() != *deleted)
                    kept.push_back(spec);
            edited.printSpecs = std::move(kept);
        }));
    }
}

QCoro::Task<> DetailPanel::savePriority(TaskRow task, TaskPriority priority)
{
    auto saving = tk::guarded(this, saveTaskPriority(m_ref, this, task, priority));
    const TaskRow saved = co_await saving;
    adopt(saved);
}

QCoro::Task<> DetailPanel::saveBilling(TaskRow task, BillingStatus status)
{
    auto saving = tk::guarded(this, saveTaskBilling(m_ref, this, task, status));
    const TaskRow saved = co_await saving;
    adopt(saved);
}

void DetailPanel::copyTaskId()
{
    const QString reference = QStringLiteral("TASK-") + QString::number(m_task->id());
    QGuiApplication::clipboard()->setText(reference);
    AppToast::success(QStringLiteral("Copied ") + reference);
}

} // namespace oz

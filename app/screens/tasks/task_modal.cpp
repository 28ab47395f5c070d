/*
 * Gathers the values of a new task and hands them to the project holder. The constructor builds
 * the fields and then watches the member state, whose changes reach renderMembers and rebuild the
 * assignee choice. The dropdown callbacks store their picks in m_projectId and m_assigneeId, while
 * the name and description are read from their inputs only on submit. A press runs submit, which
 * validates through renderErrors and nameOk, sets m_saving and launches the coroutine create. That
 * ends in close on success, or clears m_saving on failure so that the same values can be sent
 * again.
 */
#include "screens/tasks/task_modal.h"

#include "components/form_kit/avatar_widget.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/form_kit/modal_textarea.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/models/task.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "providers/member_provider.h"
#include "providers/project_provider.h"
#include "screens/tasks/create_task/picker_labels.h"
#include "screens/tasks/create_task/prop_cell.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/navigation/navigator.h>

#include <QComboBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kAvatar = 20;
constexpr int kSpinnerArea = 40;
// The characters a choice always has room for, besides its icon.
constexpr int kShortestChoice = 6;

QIcon dotIcon(const QColor &colour)
{
    // A new QPixmap holds undefined pixels, so it is cleared to transparent before the dot is
    // painted around its centre, (8, 8) of 16 by 16.
    QPixmap dot(16, 16);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    paintDot(painter, QPointF(8, 8), colour);
    return QIcon(dot);
}

QIcon avatarIcon(const QString &initials, const QColor &colour)
{
    QPixmap avatar(kAvatar, kAvatar);
    avatar.fill(Qt::transparent);
    QPainter painter(&avatar);
    AvatarWidget::paint(painter, QRectF(0, 0, kAvatar, kAvatar), initials, colour);
    return QIcon(avatar);
}

// A choice whose width does not follow its longest entry: a long name is cut in the field.
void cutLongNames(QComboBox *choice)
{
    // With this policy the width hint comes from the minimum contents length, six characters plus
    // the icon, and not from the entries, so adding a long name later does not change the layout.
    choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choice->setMinimumContentsLength(kShortestChoice);
}

// A field with its error line under it, hidden until there is an error.
QWidget *withError(ModalField *field, ErrorText *error)
{
    // The box has no parent yet. Its layout makes the field and the error its children, and the
    // caller's layout takes the box in turn.
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(field);
    column->addWidget(error);
    // An explicit hide is remembered by Qt, so the error stays hidden when the dialog around it is
    // shown.
    error->hide();
    return box;
}

} // namespace

TaskModal::TaskModal(tk::Ref ref, std::vector<ProjectRow> projects, std::optional<QString> projectId, ScreenTheme theme,
                     QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_projects(std::move(projects))
    , m_projectId(std::move(projectId))
{
    setObjectName(QStringLiteral("taskModal"));
    m_name = new ModalInput(QStringLiteral("e.g. Hero banner – Spring campaign"), m_theme);
    m_description = new ModalTextarea(QStringLiteral("Deliverable details, dimensions, notes…"), m_theme);
    std::vector<ModalDropdownItem<QString>> projectItems;
    // Reads m_projects, since the constructor's parameter was already moved into it.
    for (const ProjectRow &project : m_projects)
        projectItems.push_back({project->id(), project->name, dotIcon(m_theme.tone(toQColor(project->color)))});
    m_project = new ModalDropdown<QString>({.value = m_projectId,
                                            .items = std::move(projectItems),
                                            .onChanged =
                                                [this](std::optional<QString> id) {
                                                    // The pick is stored first and the field set from
                                                    // the stored value, so the project shown and the one
                                                    // submitted agree. After a first press, renderErrors
                                                    // then takes the project's error away; before it,
                                                    // the call does nothing.
                                                    m_projectId = std::move(id);
                                                    m_project->setValue(m_projectId);
                                                    renderErrors();
                                                }},
                                           m_theme);
    m_project->setObjectName(QStringLiteral("taskModalProject"));
    cutLongNames(m_project);
    m_spinner = new ProgressRing(colours::kPrimary, 2, 20, m_theme);
    m_assigneeArea = new QStackedWidget;
    auto *waiting = new QWidget;
    waiting->setFixedHeight(kSpinnerArea);
    auto *centre = new QHBoxLayout(waiting);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(m_spinner, 0, Qt::AlignCenter);
    // The spinner must be the first page added: renderMembers returns to it by index 0.
    m_assigneeArea->addWidget(waiting);
    m_nameError = new ErrorText(m_theme);
    m_projectError = new ErrorText(m_theme);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    column->addWidget(withError(new ModalField({.label = QStringLiteral("Task Name"), .required = true, .child = m_name}, m_theme),
                                m_nameError));
    column->addWidget(new ModalField({.label = QStringLiteral("Description"), .child = m_description}, m_theme));
    auto *halves = new QHBoxLayout;
    halves->setSpacing(space::k12);
    QWidget *projectHalf = withError(new ModalField({.label = QStringLiteral("Project"), .required = true, .child = m_project}, m_theme),
                                     m_projectError);
    QWidget *assigneeHalf = new ModalField({.label = QStringLiteral("Assign To"), .child = m_assigneeArea}, m_theme);
    for (QWidget *half : {projectHalf, assigneeHalf}) {
        // Equal halves whatever the names chosen: a long one is cut, it does not widen its half.
        half->setObjectName(half == projectHalf ? QStringLiteral("taskModalProjectHalf") : QStringLiteral("taskModalAssigneeHalf"));
        // Ignored drops the width hint, leaving the equal stretch of 1 to divide the row. The
        // vertical policy is passed back unchanged because setSizePolicy sets both directions.
        half->setSizePolicy(QSizePolicy::Ignored, half->sizePolicy().verticalPolicy());
        halves->addWidget(half, 1, Qt::AlignTop);
    }
    column->addLayout(halves);

    m_shell = new ModalShell({.icon = AppIcon::Assignment,
                              .accent = colours::kPrimary,
                              .title = QStringLiteral("New Task"),
                              .subtitle = QStringLiteral("Initializes in the Initialized stage"),
                              .submitLabel = QStringLiteral("Create Task"),
                              .onClose = [this] { close(); },
                              .onSubmit = [this] { submit(); },
                              .body = body},
                             m_theme);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_shell);
    // Watched last, so that no member state can reach renderMembers before the assignee area it
    // fills exists.
    m_ref.watch(memberNotifierProvider, this, [this](const MemberState &state) { renderMembers(state); });
}

tk::Future<std::any> TaskModal::show(const QWidget *context, tk::Ref ref, std::vector<ProjectRow> projects,
                                     std::optional<QString> projectId)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    auto *modal = new TaskModal(std::move(ref), std::move(projects), std::move(projectId));
    tk::Future<std::any> closed = navigator->showDialog(modal, {.name = QStringLiteral("taskModal")});
    // Focus goes to the name once the navigator has been given the modal, so the user can type
    // without a click.
    modal->nameInput()->setFocus();
    return closed;
}

// Runs for each member state the watch delivers and replaces the whole dropdown instead of editing
// its entries. The choice survives because it lives in m_assigneeId, not in the widget.
void TaskModal::renderMembers(const MemberState &state)
{
    // An empty list shows the spinner, whatever the reason it is empty. An earlier dropdown and
    // the stored choice are left alone, and the next list with members replaces that dropdown.
    if (state.members.empty()) {
        m_assigneeArea->setCurrentIndex(0);
        return;
    }
    std::vector<ModalDropdownItem<QString>> items;
    for (const Member &member : state.members)
        items.push_back({member.id, member.name, avatarIcon(member.initials(), toQColor(member.color))});
    // The list is new: a new choice over it, keeping the chosen member where it still is.
    auto *assignee = new ModalDropdown<QString>({.value = m_assigneeId,
                                                 .items = std::move(items),
                                                 .onChanged =
                                                     [this](std::optional<QString> id) {
                                                         // The callback goes through the member m_assignee,
                                                         // which is set to this dropdown below, before the
                                                         // user can pick anything in it.
                                                         m_assigneeId = std::move(id);
                                                         m_assignee->setValue(m_assigneeId);
                                                     }},
                                                m_theme);
    assignee->setObjectName(QStringLiteral("taskModalAssignee"));
    // The avatars are painted 20 by 20, so the dropdown is told that size; the style's default
    // icon size could be smaller and shrink them.
    assignee->setIconSize(QSize(kAvatar, kAvatar));
    cutLongNames(assignee);
    // removeWidget only takes the page out of the stack and does not delete it, so without the
    // second call each new list would leave a hidden dropdown behind. deleteLater lets the old one
    // finish an event it may still be handling.
    if (m_assignee) {
        m_assigneeArea->removeWidget(m_assignee);
        m_assignee->deleteLater();
    }
    m_assignee = assignee;
    m_assigneeArea->addWidget(m_assignee);
    m_assigneeArea->setCurrentWidget(m_assignee);
}

bool TaskModal::nameOk() const
{
    // Trimmed first, so a name of spaces alone counts as empty, in line with the trimmed name
    // submit sends.
    return !m_name->text().trimmed().isEmpty();
}

void TaskModal::renderErrors()
{
    // Nothing is marked wrong until the first press of the submit button; from then on each edit
    // of the name or pick of a project brings both errors up to date.
    if (!m_attempted)
        return;
    m_nameError->setMessage(QStringLiteral("Give the task a name"));
    m_nameError->setVisible(!nameOk());
    m_projectError->setMessage(QStringLiteral("Choose a project"));
    m_projectError->setVisible(!m_projectId);
}

void TaskModal::submit()
{
    if (m_saving)
        return;
    // The name is followed from the first press on, and connected only once: after three failed
    // presses a keystroke still runs renderErrors once, not three times.
    if (!m_attempted) {
        m_attempted = true;
        connect(m_name, &QLineEdit::textChanged, this, &TaskModal::renderErrors);
    }
    renderErrors();
    // Returning here leaves m_saving false, so the user can correct the fields and press again. It
    // also guarantees that m_projectId holds a value where it is dereferenced below.
    if (!nameOk() || !m_projectId)
        return;
    // The assignee is optional: with none chosen the task gets an empty set, otherwise a set of
    // that one id.
    Task task = Task::create({.assignees = m_assigneeId ? Task::Assignees{*m_assigneeId} : Task::Assignees{},
                              .name = m_name->text().trimmed(),
                              .priority = TaskPriority::normal,
                              .projectId = *m_projectId});
    task.description = m_description->toPlainText();
    // Set before the launch, so a second press finds it and returns at the top of submit.
    m_saving = true;
    m_shell->submitButton()->setText(QStringLiteral("Creating…"));
    tk::launch(this, create(std::move(task)));
}

// Takes the task by value so that the coroutine's own frame holds it; a reference to submit's
// local would dangle once submit returned at the first suspension.
QCoro::Task<> TaskModal::create(Task task)
{
    // Copied for the success toast, because the task itself is moved into the request on the next
    // line.
    const QString name = task.name;
    auto creating = m_ref.notifier(projectNotifierProvider).createTask(std::move(task));
    // The handler only logs the error. What the user sees follows from the empty result below.
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        qWarning().noquote() << "Failed to create task: " + tk::describeError(error);
    };
    const std::optional<int> created = co_await tk::guardedCall(tk::guarded(this, std::move(creating)), onFailure);
    // Only the presence of a result matters, its number is not used. The fields are not touched,
    // so clearing m_saving and restoring the label, which must match the shell's submitLabel, is
    // enough for another try.
    if (!created) {
        m_saving = false;
        m_shell->submitButton()->setText(QStringLiteral("Create Task"));
        AppToast::show(QStringLiteral("Failed to create task"), ToastTone::error,
                       {.icon = ToastIcon::exclamationCircle, .subtitle = QStringLiteral("Please try again")});
        co_return;
    }
    AppToast::show(QStringLiteral("Task created"), ToastTone::success, {.icon = ToastIcon::addTask, .subtitle = name});
    // m_saving stays true after a success, so a press while the dialog is going away cannot create
    // the task twice.
    close();
}

void TaskModal::close()
{
    // The navigator is looked up at the time of closing; if the modal is under none, the call does
    // nothing.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

} // namespace oz

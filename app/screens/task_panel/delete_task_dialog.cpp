/*
 * Asks whether to delete one task, runs the deletion and reports its outcome. showDeleteTaskDialog
 * hands the widget to the navigator; confirming locks the buttons and launches a coroutine, which
 * returns to the dialog through a guarded pointer, to unlock it after a failure or close it with
 * true after a success. The coroutine may outlive the dialog, so it works on its own copies, and
 * success reaches the caller's callback separately from the dialog's result. setDeleting is the
 * one place that switches between the idle and the busy state.
 */
#include "screens/task_panel/delete_task_dialog.h"

#include "components/app_icon.h"
#include "components/desktop_width_hint.h"
#include "components/flow_layout.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/hairline.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/priority_meta.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "components/two_line_label.h"
#include "core/models/project.h"
#include "core/models/project_row.h"
#include "core/theme/theme_tokens.h"
#include "providers/project_provider.h"
#include "providers/task_cache_provider.h"
#include "providers/task_provider.h"
#include "screens/task_panel/panel_icons.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <toolkit/layout/elided_line.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {
namespace {

constexpr int kDeleteDialogRadius = radius::k16;
constexpr int kDeleteDialogInset = space::k24;
constexpr int kDeleteTileSide = 40;
constexpr int kDeleteTaskTileSide = 36;
constexpr const char *kClipboardDrawing =
    R"(<rect x="5.5" y="4.5" width="13" height="16.5" rx="2"/><path d="M9 4.5V3h6v1.5M9 10h6M9 13.5h6M9 17h3.5"/>)";
// One string serves as the heading, the confirm button's idle label and the barrier's accessible
// name, so the three stay the same.
const QString kDeleteDialogTitle = QStringLiteral("Delete Task");

// A rounded square tile with a drawing in the middle.
class DeleteDialogTile final : public QWidget
{
public:
    DeleteDialogTile(int side, std::function<void(QPainter &, const QRectF &)> drawing, QRgb ground, ScreenTheme theme)
        : m_drawing(std::move(drawing)), m_ground(ground), m_theme(std::move(theme))
    {
        setFixedSize(side, side);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(m_ground));
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        // A quarter of the width is left free on each side, so the 40-point tile holds a 20-point
        // drawing and the 36-point one an 18-point drawing.
        const qreal inset = width() / 4.0;
        m_drawing(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }

private:
    std::function<void(QPainter &, const QRectF &)> m_drawing;
    QRgb m_ground;
    ScreenTheme m_theme;
};

// A small grey icon and its label: the task's project, its reference.
class DeleteMetaChip final : public QWidget
{
public:
    DeleteMetaChip(const QString &name, PanelIcon icon, const QString &label, ScreenTheme theme)
        : m_icon(icon), m_label(label), m_theme(std::move(theme))
    {
        setObjectName(name);
        setAccessibleName(label);
        setFont(AppFonts::ui(11.5, 500));
    }

    // The wanted width depends on the label, so the layout is told along with the painter; without
    // that a longer project name would be squeezed into the old width.
    void setLabel(const QString &label)
    {
        m_label = label;
        setAccessibleName(label);
        updateGeometry();
        update();
    }

    // With k4 as 4, a label 60 wide asks for 13 + 4 + 60 = 77. In less room the paint shortens the
    // text, while the accessible name keeps it whole.
    [[nodiscard]] QSize sizeHint() const override { return {kIcon + space::k4 + tk::wholeLineWidth(font(), m_label), 18}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor grey = m_theme(colours::kInkMuted);
        paintPanelIcon(painter, m_icon, QRectF(0, (height() - kIcon) / 2.0, kIcon, kIcon), grey);
        painter.setPen(grey);
        painter.setFont(font());
        tk::drawElidedLine(painter, QRectF(rect().adjusted(kIcon + space::k4, 0, 0, 0)), Qt::AlignVCenter, m_label);
    }

private:
    static constexpr int kIcon = 13;
    PanelIcon m_icon;
    QString m_label;
    ScreenTheme m_theme;
};

// The task's priority as a pill: its ground, a faint border and a dot in its colour, its label.
class DeletePriorityPill final : public QWidget
{
public:
    DeletePriorityPill(TaskPriority priority, ScreenTheme theme) : m_meta(priMeta(priority)), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("deletePriority"));
        setAccessibleName(m_meta.label);
        // Set before the size is fixed, because sizeHint measures the label in the widget's own
        // font.
        setFont(AppFonts::ui(10.5, 700));
        setFixedSize(sizeHint());
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Padding, dot, gap, label, padding: with k8 as 8 and k4 as 4, a label 30 wide gives 8 + 5
        // + 4 + 30 + 8 = 55. The paint starts its text at the same 17 points.
        return {space::k8 + kDot + space::k4 + tk::wholeLineWidth(font(), m_meta.label) + space::k8, 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = m_meta.color(m_theme);
        // Drawn in by half the pen's width, so the 1-point border lies wholly inside the widget.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(faded(colour, 0.25), 1));
        painter.setBrush(m_meta.bg(m_theme));
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(space::k8, (height() - kDot) / 2.0, kDot, kDot));
        painter.setPen(colour);
        painter.setFont(font());
        painter.drawText(rect().adjusted(space::k8 + kDot + space::k4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_meta.label);
    }

private:
    static constexpr int kDot = 5;
    // A reference, not a copy, so the entry priMeta returns has to outlive the pill.
    const PriMeta &m_meta;
    ScreenTheme m_theme;
};

// The light card naming the task: tile, name (two lines at most), its chips and its priority.
QWidget *deletedTaskCard(const tk::Ref &ref, const Task &task, QObject *watcher, const ScreenTheme &theme)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("deletedTaskCard"));
    // A bare QWidget needs this for the style sheet's ground and border to be drawn. The sheet's
    // selector names the card, so the labels and chips inside it don't get a border of their own.
    card->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(card, [theme] {
        return QStringLiteral("#deletedTaskCard { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(theme(colours::kPage).name(QColor::HexArgb), theme(colours::kBorder).name(QColor::HexArgb))
            .arg(radius::k12);
    });
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    row->setSpacing(space::k12);
    // The drawing captures the theme by value because the tile calls it at later paints, long
    // after this function and its reference parameter are gone.
    row->addWidget(new DeleteDialogTile(
                       kDeleteTaskTileSide,
                       [theme](QPainter &painter, const QRectF &bounds) { paintLineDrawing(painter, kClipboardDrawing, bounds, theme(colours::kInkMuted)); },
                       colours::kSurfaceMuted, theme),
                   0, Qt::AlignTop);
    auto *column = new QVBoxLayout;
    column->setSpacing(space::k6);
    auto *name = new TwoLineLabel(task.name);
    name->setObjectName(QStringLiteral("deletedTaskName"));
    name->setFont(AppFonts::ui(13.5, 600));
    name->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    keepStyleSheet(name, [theme] { return plainTextStyle(theme(colours::kInk)); });
    column->addWidget(name);
    auto *chips = new QWidget;
    auto *flow = new FlowLayout(space::k6, space::k4, chips);
    flow->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chips);
    // The stretch gives the name and chips the width left over, while the tile and the pill keep
    // theirs.
    row->addLayout(column, 1);
    row->addWidget(new DeletePriorityPill(task.priority, theme), 0, Qt::AlignTop);

    // The project's chip follows the loaded projects; a project not among them has no chip.
    auto *project = new DeleteMetaChip(QStringLiteral("deleteProjectChip"), PanelIcon::Folder, {}, theme);
    // Hidden until a project is found, so no folder icon stands beside an empty label.
    project->hide();
    flow->addWidget(project);
    // A missing reference and an empty one are treated alike: no chip.
    if (task.ref && !task.ref->isEmpty())
        flow->addWidget(new DeleteMetaChip(QStringLiteral("deleteRefChip"), PanelIcon::Tag, *task.ref, theme));
    if (!task.projectId.isEmpty()) {
        // The callback may run again as the projects change, renaming the chip or hiding it when
        // the project is gone. It holds a plain pointer to the chip, so the watch must not outlast
        // the dialog, which is both the watcher and the chip's eventual owner.
        ref.watch(projectByIdProvider(task.projectId), watcher, [project](const ProjectRow &found) {
            project->setLabel(found ? found->name : QString());
            project->setVisible(found != nullptr);
        });
    }
    return card;
}

// The delete itself, tied to the task holder rather than to the question: a click beside the
// card closes the question, and a delete that then succeeds still reports it.
QCoro::Task<> deleteTaskAndReport(tk::Ref ref, int taskId, QPointer<DeleteTaskDialog> dialog, std::function<void()> onDeleted)
{
    // The failure is logged whether or not the question is still open. Unlocking the buttons and
    // showing the toast need the dialog, so after it has closed a failure leaves just the log
    // entry.
    const tk::ErrorHandler failed = [taskId, dialog](std::exception_ptr error) {
        qWarning().noquote() << "failed to delete task " + QString::number(taskId) + QStringLiteral(": ") + tk::describeError(error);
        if (dialog) {
            dialog->showIdle();
            AppToast::show(QStringLiteral("Failed to delete task"), ToastTone::error,
                           {.icon = ToastIcon::exclamationCircle, .subtitle = QStringLiteral("Please try again")});
        }
    };
    TaskNotifier &tasks = ref.notifier(taskNotifierProvider);
    auto deleting = tk::guarded(&tasks, TaskCacheProvider::deleteTask(ref, taskId));
    // On failure the handler has done the reporting, so this ends here: the dialog stays open for
    // another try and onDeleted is not called.
    if (!co_await tk::guardedCall(std::move(deleting), failed))
        co_return;
    // Looked at afresh after the wait, during which the dialog may have been destroyed; the
    // QPointer is null then.
    if (dialog)
        dialog->closeWith(true);
    // Run even when the dialog has gone, from the coroutine's own copy. An empty function is
    // allowed and skipped, as calling one would throw.
    if (onDeleted)
        onDeleted();
}

} // namespace

// The buttons are made in the initialiser list from m_theme, so that member has to be declared
// before them. The task must not be null: it is dereferenced for the card here and again for its
// id on confirming.
DeleteTaskDialog::DeleteTaskDialog(tk::Ref ref, TaskRow task, std::function<void()> onDeleted, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_task(std::move(task))
    , m_onDeleted(std::move(onDeleted))
    , m_theme(std::move(theme))
    , m_close(dialogCloseButton([this] { closeWith(false); }, m_theme))
    , m_cancel(dialogGhostButton(QStringLiteral("Cancel"), [this] { closeWith(false); }, m_theme))
    , m_confirm(new RoleButton(QStringLiteral("confirmDeleteTask"), kDeleteDialogTitle, ButtonRole::destructive, m_theme))
{
    setObjectName(QStringLiteral("deleteTaskDialog"));
    setMaximumWidth(kMaxWidth);
    m_close->setObjectName(QStringLiteral("deleteTaskClose"));
    m_cancel->setObjectName(QStringLiteral("deleteTaskCancel"));
    m_confirm->setFullWidth(true);
    m_confirm->setDisabledLook(DisabledLook::solid);
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { confirmDelete(); });
    // One turn a second, repeated until stopped; 250 ms into a round the icon stands at 0.25 of a
    // turn.
    m_spin.setStartValue(0.0);
    m_spin.setEndValue(1.0);
    m_spin.setDuration(1000);
    m_spin.setLoopCount(-1);
    connect(&m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_confirm->setIconTurn(turn.toDouble()); });

    auto *header = new QHBoxLayout;
    header->setContentsMargins(space::k20, space::k20, space::k20, space::k16);
    header->setSpacing(space::k12);
    // The theme is copied into the drawing, which therefore doesn't reach back into the dialog
    // when it paints.
    header->addWidget(new DeleteDialogTile(
        kDeleteTileSide,
        [theme = m_theme](QPainter &painter, const QRectF &bounds) { paintAppIcon(painter, AppIcon::Delete, bounds, theme(colours::kDanger)); },
        colours::kDangerTint, m_theme));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(plainLineLabel(QStringLiteral("deleteTaskTitle"), kDeleteDialogTitle, AppFonts::ui(16, 700), m_theme, colours::kInk));
    titles->addWidget(plainLineLabel(QStringLiteral("deleteTaskSubtitle"), QStringLiteral("This action cannot be undone."),
                                     AppFonts::ui(12, 400), m_theme, colours::kInkMuted));
    header->addLayout(titles, 1);
    header->addWidget(m_close, 0, Qt::AlignTop);

    auto *body = new QVBoxLayout;
    body->setContentsMargins(space::k20, space::k16, space::k20, space::k20);
    body->setSpacing(space::k16);
    body->addWidget(deletedTaskCard(m_ref, *m_task, this, m_theme));
    body->addWidget(plainParagraph(QStringLiteral("deleteTaskWarning"),
                                   QStringLiteral("Are you sure you want to permanently delete this task? All associated data including "
                                                  "assignees, comments, and attachments will be removed."),
                                   AppFonts::ui(12.5, 400), m_theme, colours::kInkMuted));

    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(space::k20, space::k16, space::k20, space::k20);
    footer->setSpacing(space::k10);
    // Equal stretch, so Cancel and the confirm button share the footer's width evenly.
    footer->addWidget(m_cancel, 1);
    footer->addWidget(m_confirm, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(hairline(colours::kBorder, m_theme));
    column->addLayout(body);
    column->addWidget(hairline(colours::kBorder, m_theme));
    column->addLayout(footer);
    // Comes last because it touches the three buttons, and it is what first gives the confirm
    // button its bin icon.
    setDeleting(false);
}

void DeleteTaskDialog::confirmDelete()
{
    // A second confirmation during a running deletion is dropped, so the task is not deleted twice
    // over.
    if (m_deleting)
        return;
    setDeleting(true);
    TaskNotifier &tasks = m_ref.notifier(taskNotifierProvider);
    // Launched on the task notifier and not on this widget, so that closing the question doesn't
    // take the running deletion with it.
    tk::launch(&tasks, deleteTaskAndReport(m_ref, m_task->id(), QPointer(this), m_onDeleted));
}

void DeleteTaskDialog::showIdle()
{
    setDeleting(false);
}

void DeleteTaskDialog::closeWith(bool result)
{
    // Outside a navigator there is nothing to close, and the call does nothing.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this, result);
}

void DeleteTaskDialog::setDeleting(bool deleting)
{
    m_deleting = deleting;
    // Close and Cancel are locked along with the confirm button, so neither can answer false while
    // the deletion is under way.
    for (QWidget *button : std::initializer_list<QWidget *>{m_close, m_cancel, m_confirm}) {
        button->setEnabled(!deleting);
        button->setCursor(deleting ? Qt::ForbiddenCursor : Qt::PointingHandCursor);
    }
    if (deleting) {
        m_confirm->setLabel(QStringLiteral("Deleting…"));
        m_confirm->setKitIcon(FormIcon::Refresh);
        m_spin.start();
        return;
    }
    // Stopping leaves the icon at the angle it had reached, say 0.6 of a turn, so the turn is set
    // back to 0 afterwards; otherwise the bin would be shown tilted.
    m_spin.stop();
    m_confirm->setIconTurn(0);
    m_confirm->setLabel(kDeleteDialogTitle);
    m_confirm->setKitIcon(AppIcon::Delete);
}

QSize DeleteTaskDialog::sizeHint() const
{
    // The warning wraps, so the height depends on the width; the hint is worked out at the largest
    // width the dialog may take.
    return sizeHintAtWidth(*this, kMaxWidth);
}

void DeleteTaskDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    // The dialog paints its own ground, leaving the area outside the rounded corners untouched so
    // that what lies behind shows there.
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kDeleteDialogRadius, kDeleteDialogRadius);
}

tk::Future<std::optional<bool>> showDeleteTaskDialog(tk::Ref ref, const QWidget *context, TaskRow task, std::function<void()> onDeleted)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    // Checked before the dialog is made, so the throw leaves no ownerless widget behind.
    if (!navigator)
        throw std::logic_error("showDeleteTaskDialog needs a view shown in a navigator");
    auto *dialog = new DeleteTaskDialog(std::move(ref), std::move(task), std::move(onDeleted));
    const tk::PopupOptions options{.name = QStringLiteral("deleteTaskQuestion"),
                                   .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier), .accessibleName = kDeleteDialogTitle}};
    // Turns the navigator's untyped result into the bool given to closeWith. The margins keep the
    // dialog clear of the window's edges: with k24 as 24, a window 400 wide leaves it 352.
    return tk::typedResult<bool>(
        navigator->showDialog(dialog, options, QMargins(kDeleteDialogInset, kDeleteDialogInset, kDeleteDialogInset, kDeleteDialogInset)));
}

} // namespace oz

/*
 * Shows a confirmation card and runs the deletion behind its red button. The card keeps no busy
 * flag of its own: handleDelete() asks the project notifier, and the notifier's mark for this
 * project comes back through the subscription to renderDeleting(), which switches the buttons and
 * the spinner. isDeleting() reads the same mark, so a second request is refused even if it was
 * started from elsewhere.
 */
#include "screens/projects/delete_project_dialog.h"

#include "components/blocking_barrier.h"
#include "components/plain_label.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/project_provider.h"
#include "screens/projects/icon_disc.h"
#include "screens/projects/project_icons.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QLayout>

namespace oz {
// The initialisers use m_theme from the base class, which is ready before the members here. The
// spinner is a child of the delete button, so m_delete has to stay declared before m_spinner.
DeleteProjectDialog::DeleteProjectDialog(tk::Ref ref, ProjectRow project, ScreenTheme theme, QWidget *parent)
    : DialogCard(kWidth, std::move(theme), parent)
    , m_ref(std::move(ref))
    , m_project(std::move(project))
    , m_cancel(new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_delete(new RoleButton(QStringLiteral("deleteProjectButton"), QStringLiteral("Delete Project"), ButtonRole::destructive, m_theme))
    // White on the red button in both looks: drawn untoned.
    , m_spinner(new ProgressRing(colours::kOnPrimary, 2, 16, ScreenTheme{}, m_delete))
{
    setObjectName(QStringLiteral("deleteProjectDialog"));
    QLabel *title = plainLabel(QStringLiteral("title"), QStringLiteral("Delete Project"), type::title(), m_theme, colours::kInk);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The name is the user's text: escaped, it shows as written, in bold.
    QLabel *message = plainParagraph(QStringLiteral("message"), QString(), type::body(), m_theme, colours::kInkMuted);
    message->setTextFormat(Qt::RichText);
    message->setText(QStringLiteral("Are you sure you want to delete <b>%1</b>? This action will permanently remove the project "
                                    "configuration records. This cannot be undone.")
                         .arg(m_project->name.toHtmlEscaped()));
    m_spinner->hide();
    // Measured while the label is still there: renderDeleting() empties it, and without this
    // minimum the button could shrink around the spinner.
    m_delete->setMinimumWidth(m_delete->sizeHint().width());
    connect(m_cancel, &QAbstractButton::clicked, this, &DeleteProjectDialog::dismiss);
    connect(m_delete, &QAbstractButton::clicked, this, [this] { tk::launch(this, handleDelete()); });

    using namespace tk::layout;
    auto *warning = new IconDisc({.drawing = projectIcons::kWarning, .disc = colours::kDangerTint, .ink = colours::kDanger}, m_theme);
    Column{Spacing{space::k12}, Row{Spacing{space::k12}, warning, title, stretch}, message, Space{space::k8},
           Row{Spacing{space::k8}, stretch, m_cancel, m_delete}}
        .attachTo(this);
    layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    // The id is captured by value, and the state is narrowed to one flag for this project, so the
    // buttons do not react to the deletion of another.
    m_ref.select(
        projectNotifierProvider, [id = m_project->id()](const ProjectState &state) { return state.isBeingDeleted(id); }, this,
        [this](bool deleting) { renderDeleting(deleting); });
}

bool DeleteProjectDialog::isDeleting() const
{
    return m_ref.read(projectNotifierProvider).isBeingDeleted(m_project->id());
}

tk::Future<std::any> DeleteProjectDialog::show(const QWidget *context, tk::Ref ref, ProjectRow project)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    auto *dialog = new DeleteProjectDialog(std::move(ref), std::move(project));
    tk::Future<std::any> closed = navigator->showDialog(
        dialog, {.name = QStringLiteral("deleteProjectDialog"), .barrier = blockingBarrier(QStringLiteral("Delete Project"))});
    // The focus moves to the dialog once it is shown, so keys go to it and not to the page below.
    dialog->setFocus();
    return closed;
}

QCoro::Task<> DeleteProjectDialog::handleDelete()
{
    // The buttons are disabled during a deletion too, but this check also covers a deletion of the
    // same project that did not start from this dialog.
    if (isDeleting())
        co_return;
    auto deleting = m_ref.notifier(projectNotifierProvider).requestDeletion(m_project->id());
    // The exception's own text is dropped, and the user sees one fixed message whatever went
    // wrong.
    const tk::ErrorHandler onFailure = [](std::exception_ptr) {
        AppToast::show(QStringLiteral("Failed to delete project. Try again."), ToastTone::error, {.icon = ToastIcon::exclamationCircle});
    };
    const bool deleted = co_await tk::guardedCall(tk::guarded(this, std::move(deleting)), onFailure);
    // On failure the toast is already shown, and leaving here keeps the dialog open with the
    // project unchanged in it.
    if (!deleted)
        co_return;
    // Deleted: the dialog closes, though the holder keeps the mark until the realtime event.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
    // The error tone, as the deletion is for good.
    AppToast::show(QStringLiteral("Project deleted"), ToastTone::error, {.icon = ToastIcon::deleteForever});
}

// Draws either state in full from the flag, so it can run repeatedly and also brings the label and
// buttons back after a failed deletion.
void DeleteProjectDialog::renderDeleting(bool deleting)
{
    m_cancel->setEnabled(!deleting);
    m_delete->setEnabled(!deleting);
    m_delete->setLabel(deleting ? QString() : QStringLiteral("Delete Project"));
    m_spinner->setVisible(deleting);
    // No layout manages the spinner inside the button, so it is centred by hand from the button's
    // size at this moment.
    m_spinner->move((m_delete->width() - m_spinner->width()) / 2, (m_delete->height() - m_spinner->height()) / 2);
}

} // namespace oz

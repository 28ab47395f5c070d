/*
 * Checks a password change locally, sends it through the caller's actions and shows the outcome.
 * Both ways of submitting meet in submit(), which either stores a problem to show or marks the
 * dialog busy and launches submitFlow(). The error and the busy flag are the state the methods
 * share, and render() turns them into widgets, so a change to either needs a render() call after
 * it. Success ends in dismiss(), while a failure clears the busy flag and leaves the typed
 * passwords in place for another try.
 */
#include "screens/settings/change_password_dialog.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/password_rules.h"
#include "screens/settings/settings_button.h"
#include "screens/settings/settings_field.h"
#include "screens/settings/settings_icons.h"
#include "screens/settings/settings_labels.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/settings_panel.h"
#include "screens/settings/settings_scrim.h"
#include "screens/settings/settings_text.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz::settings {
namespace {

// The box is returned without a parent; the layout it is added to takes it over, and the field
// becomes a child of the box.
QWidget *labelled(const QString &label, Field *field, const ScreenTheme &theme)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(leftLabel(QStringLiteral("fieldCaption"), label, AppFonts::ui(12, 600), theme, colours::kInkSlate));
    column->addWidget(field);
    return box;
}

} // namespace

// The members are initialised in the order the header declares them, so m_theme is ready before
// the fields and buttons that read it. The theme parameter has been moved from by then and must
// not be used here.
ChangePasswordDialog::ChangePasswordDialog(SectionActions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_current(new Field({.objectName = QStringLiteral("currentPassword"), .obscured = true}, m_theme))
    , m_new(new Field({.objectName = QStringLiteral("newPassword"), .obscured = true}, m_theme))
    , m_confirm(new Field({.objectName = QStringLiteral("confirmPassword"), .obscured = true, .onSubmit = [this] { submit(); }}, m_theme))
    , m_show(new QCheckBox(QStringLiteral("Show passwords")))
    , m_errorHolder(new QWidget)
    , m_cancel(new Button(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), std::nullopt, [this] { dismiss(); }, ButtonStyle::outline, m_theme))
    , m_submit(new Button(QStringLiteral("updatePasswordButton"), QStringLiteral("Update password"), std::nullopt, [this] { submit(); },
                          ButtonStyle::primary, m_theme))
{
    setObjectName(QStringLiteral("changePasswordDialog"));
    m_show->setObjectName(QStringLiteral("showPasswords"));
    m_show->setFont(type::bodySmall());
    connect(m_show, &QCheckBox::toggled, this, [this](bool shown) {
        // One box governs the three fields together, so they are hidden or readable at the same
        // time.
        for (Field *field : {m_current, m_new, m_confirm})
            field->setObscured(!shown);
    });
    (new QVBoxLayout(m_errorHolder))->setContentsMargins(0, 0, 0, 0);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k14);
    column->addWidget(labelled(QStringLiteral("Current password"), m_current, m_theme));
    column->addWidget(labelled(QStringLiteral("New password"), m_new, m_theme));
    column->addWidget(labelled(QStringLiteral("Confirm new password"), m_confirm, m_theme));
    column->addWidget(m_show);
    column->addWidget(m_errorHolder);
    // The panel needs the finished body and both buttons, so it is built after them. It must also
    // exist before render() runs at the end of this constructor, because render() uses it without
    // a null check.
    m_panel = new Panel({.width = kWidth,
                         .icon = icons::kLock,
                         .title = QStringLiteral("Change password"),
                         .subtitle = QStringLiteral("You’ll stay signed in on this device."),
                         .onClose = [this] { dismiss(); },
                         .body = body,
                         .actions = {m_cancel, m_submit}},
                        m_theme);
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(m_panel);
    setMaximumWidth(kWidth);
    render();
}

// The frame around the panel has no margins, so the panel's own hint is the right size for the
// whole dialog.
QSize ChangePasswordDialog::sizeHint() const
{
    return m_panel->sizeHint();
}

void ChangePasswordDialog::submit()
{
    // render() takes the action off the buttons while busy, but the confirmation field still calls
    // submit(). This check is what stops a second request from there.
    if (m_busy)
        return;
    const QString current = m_current->text();
    const QString next = m_new->text();
    // The assignment also clears the message of an earlier attempt: when no problem is found the
    // optional is empty, and the next render() removes the old text.
    m_error = passwordProblem(current, next, m_confirm->text());
    if (m_error) {
        render();
        return;
    }
    // The flag is raised and drawn before the launch, so the controls are already locked when the
    // request starts.
    m_busy = true;
    render();
    tk::launch(this, submitFlow(current, next));
}

// The passwords are taken by value because the coroutine can outlast submit(), whose local strings
// end when it returns.
QCoro::Task<> ChangePasswordDialog::submitFlow(QString current, QString next)
{
    try {
        co_await tk::guarded(this, m_actions.changePassword(std::move(current), std::move(next)));
    } catch (const std::exception &failure) {
        // The flag has to drop before render(), or the buttons would stay without their actions
        // beside the error message.
        m_busy = false;
        m_error = withoutExceptionPrefix(QString::fromUtf8(failure.what()));
        render();
        co_return;
    }
    // The toast callback is optional, and calling an empty std::function would throw. The busy
    // flag is left up on this path, so the form stays locked while it closes.
    if (m_actions.toastOk)
        m_actions.toastOk(QStringLiteral("Password changed"));
    dismiss();
}

void ChangePasswordDialog::dismiss()
{
    // Outside a navigator there is nothing to pop, and the call does nothing.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void ChangePasswordDialog::render()
{
    m_panel->setClosable(!m_busy);
    // An empty function takes the button's action away while the request runs; the next render()
    // with the flag down puts it back.
    m_cancel->setAction(m_busy ? std::function<void()>() : [this] { dismiss(); });
    m_submit->setAction(m_busy ? std::function<void()>() : [this] { submit(); });
    m_submit->setLoading(m_busy);
    QLayout *holder = m_errorHolder->layout();
    // takeAt() only detaches the layout item, so the message widget and the item are deleted
    // separately. Without this loop a second failure would add its message below the first.
    while (QLayoutItem *item = holder->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (m_error)
        holder->addWidget(inlineError(*m_error, m_theme));
    // The hidden holder takes no room, so the column shows no gap when there is no error.
    m_errorHolder->setVisible(m_error.has_value());
}

tk::Future<std::any> showChangePasswordDialog(QWidget *context, SectionActions actions, bool compact, ScreenTheme theme)
{
    // The navigator is looked up before the dialog is created, so the throw below leaves no
    // parentless widget behind.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the password dialog needs a view shown in a navigator");
    auto *dialog = new ChangePasswordDialog(std::move(actions), std::move(theme));
    const tk::PopupOptions options{.name = QStringLiteral("changePasswordDialog"),
                                   .barrier = settingsScrim(QStringLiteral("Change password"))};
    tk::Future<std::any> closed = compact ? navigator->showDialog(dialog, options, QMargins(space::k16, space::k24, space::k16, space::k24))
                                          : navigator->showDialog(dialog, options);
    // Focus is set after the dialog has been handed to the navigator, so typing can begin with the
    // current password.
    dialog->currentField()->setFocus();
    return closed;
}

} // namespace oz::settings

#pragma once
// The question before the workspace's customers and suppliers are cleared: the server's preview
// of who can simply go and who cannot, a choice for those the books need and one for those
// projects name, the numbers those choices lead to (following every tap), and "DELETE" typed
// in capitals. The preview is asked once, when the dialog opens. It closes with the choices.
//
//   const std::optional<ContactClearChoices> choices = co_await tk::guarded(this, showClearContactsDialog(this));
#include "accounting/src/intents/contact_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QWidget;

namespace oz::accounting {

class AcAsync;
class AcBanner;
class AcTextField;

class ClearContactsDialog final : public QObject
{
    Q_OBJECT
public:
    explicit ClearContactsDialog(tk::Ref ref);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcAsync *preview() const { return m_async; }
    [[nodiscard]] RoleButton *clearButton() const { return m_clear; }
    // Null until a preview with customers or suppliers came.
    [[nodiscard]] AcTextField *confirmField() const { return m_confirm; }
    [[nodiscard]] const ContactClearChoices &choices() const { return m_choices; }
    // The numbers the red box shows; none before the preview came.
    [[nodiscard]] std::optional<ContactClearResult> expectedOutcome() const;

    // What a tap on a choice card does.
    void choose(ContactsInBooks choice);
    void choose(ContactsOnProjects choice);

private:
    void showPreview(const tk::AsyncValue<ContactClearPreview> &loaded);
    [[nodiscard]] QWidget *content(const ContactClearPreview &preview);
    void refresh();

    tk::Ref m_ref;
    std::optional<ContactClearPreview> m_preview;
    ContactClearChoices m_choices;
    std::vector<std::function<void()>> m_showChoices;
    AcAsync *m_async;
    QWidget *m_content = nullptr;
    AcBanner *m_outcome = nullptr;
    AcTextField *m_confirm = nullptr;
    RoleButton *m_clear;
    ModalShell *m_dialog;
};

[[nodiscard]] tk::Future<std::optional<ContactClearChoices>> showClearContactsDialog(const QWidget *context);

} // namespace oz::accounting

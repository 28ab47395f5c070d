#pragma once
// The question before the books are erased: what goes and what stays, a tick that the user
// understands it cannot be undone, and the company's name typed (compared by
// normalConfirmation) or, for books without a name, "ERASE". It closes with the text as typed,
// without its outer spaces, which the server checks once more.
//
//   const std::optional<QString> typed = co_await tk::guarded(this, showEraseDialog(this, companyName));
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>

#include <QObject>
#include <QString>

#include <optional>

class QWidget;

namespace oz::accounting {

class AcTextField;
class AcTickBox;

class EraseDialog final : public QObject
{
    Q_OBJECT
public:
    // `companyName` trimmed; empty when the settings have none.
    explicit EraseDialog(QString companyName);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *confirmField() const { return m_confirm; }
    [[nodiscard]] RoleButton *eraseButton() const { return m_erase; }
    [[nodiscard]] bool isAcknowledged() const { return m_acknowledged; }
    // What a tap on the box or its text does.
    void toggleAcknowledged();

private:
    void refresh();

    QString m_companyName;
    bool m_acknowledged = false;
    AcTickBox *m_tick;
    AcTextField *m_confirm;
    RoleButton *m_erase;
    ModalShell *m_dialog;
};

[[nodiscard]] tk::Future<std::optional<QString>> showEraseDialog(const QWidget *context, QString companyName);

} // namespace oz::accounting

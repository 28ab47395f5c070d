#pragma once
// Recording that a period's return was submitted to the tax authority: what filing does here
// (the tax moves to the authority's account, the books lock up to the period's end, the boxes
// are kept as filed) and an optional submission reference. It closes once the books filed it;
// a refusal leaves it open with the reference as typed.
//
//   showFileDialog(this, period);
#include "accounting/src/intents/tax_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QObject>

class QLabel;
class QWidget;

namespace oz::accounting {

class AcTextField;

class FileDialog final : public QObject
{
    Q_OBJECT
public:
    FileDialog(tk::Ref ref, TaxPeriod period);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *referenceField() const { return m_reference; }
    [[nodiscard]] RoleButton *fileButton() const { return m_file; }

private:
    [[nodiscard]] QString explanation(const QString &authority) const;
    QCoro::Task<> file();

    tk::Ref m_ref;
    TaxPeriod m_period;
    bool m_busy = false;
    QLabel *m_explanation;
    AcTextField *m_reference;
    RoleButton *m_file;
    ModalShell *m_dialog;
};

void showFileDialog(const QWidget *context, const TaxPeriod &period);

} // namespace oz::accounting

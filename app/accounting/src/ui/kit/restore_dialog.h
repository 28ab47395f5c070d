#pragma once
// The last question before the books are replaced with a backup: what the backup holds (the
// company, when it was taken, how many entries, documents, payments and products), a note when
// it comes from another organization, what a restore replaces and keeps, and "RESTORE" typed
// in any case. It answers true only for "Restore books".
//
//   const bool sure = co_await tk::guarded(this, showRestoreDialog(this, backup, QFileInfo(path).fileName()));
#include "accounting/src/intents/backup_intents.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>

#include <QObject>
#include <QString>

class QWidget;

namespace oz::accounting {

class AcTextField;

// "Unknown" without a valid "exportedAt"; else the local day in the books' day format, " at "
// and the time on a 24-hour clock: 14/12/2026 at 09:05.
[[nodiscard]] QString backupTakenText(const BooksBackup &backup);

class RestoreDialog final : public QObject
{
    Q_OBJECT
public:
    RestoreDialog(const BooksBackup &backup, const QString &fileName);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcTextField *confirmField() const { return m_confirm; }
    [[nodiscard]] RoleButton *restoreButton() const { return m_restore; }

private:
    void refresh();

    AcTextField *m_confirm;
    RoleButton *m_restore;
    ModalShell *m_dialog;
};

[[nodiscard]] tk::Future<bool> showRestoreDialog(const QWidget *context, const BooksBackup &backup, const QString &fileName);

} // namespace oz::accounting

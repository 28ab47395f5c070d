#pragma once
// The two ways the books leave and come back as a file, for the "Data" part of the book
// settings: "Export backup" writes a complete copy of the books where the user chooses, and
// "Restore from backup" replaces the books with such a file, after the file's checks, a
// summary (RestoreDialog) and a typed confirmation, and only once a safety copy of the books
// as they are is whole in the documents folder. One runs at a time; restoring is offered to
// administrators only (the server decides again).
//
//   data->addWidget(new BackupActions(m_ref));
#include "accounting/src/intents/backup_intents.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz::accounting {


// The name an export suggests: "books-backup-" and today's day key, books-backup-20261214.json.
[[nodiscard]] QString suggestedBackupName();

class BackupActions final : public QWidget
{
    Q_OBJECT
public:
    explicit BackupActions(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *exportButton() const { return m_export; }
    [[nodiscard]] RoleButton *restoreButton() const { return m_restore; }
    [[nodiscard]] bool isExporting() const { return m_exporting; }
    [[nodiscard]] bool isRestoring() const { return m_restoring; }

    // What the buttons do.
    void exportBackup();
    void restoreBackup();

private:
    QCoro::Task<> exportChosen();
    QCoro::Task<> restoreChosen();
    // The chosen file read and checked; none, with the reason shown, when it will not restore here.
    QCoro::Task<std::optional<BooksBackup>> readRestorable(QString path);
    void refresh();

    tk::Ref m_ref;
    bool m_isAdmin;
    bool m_exporting = false;
    bool m_restoring = false;
    RoleButton *m_export;
    RoleButton *m_restore;
};

} // namespace oz::accounting

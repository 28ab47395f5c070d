/*
 * Lets the user save the books to a JSON file or replace them from one, through two buttons that
 * share one pair of busy flags. A press goes to a public method that checks the flags and launches
 * a coroutine; the coroutine asks for a path, does the work through runGuarded and reports by
 * toast. Restoring passes more gates in a fixed order: the file is read and checked, the user
 * confirms in a dialog, and only then are the books touched. After a change to either flag
 * refresh() has to run, since the buttons hold no state of their own about what is allowed.
 */
#include "accounting/src/ui/kit/backup_actions.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/restore_dialog.h"
#include "accounting/src/ui/kit/run_guarded.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/host_file_selector.h>
#include <toolkit/channels/platform_exception.h>

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The column's spacing, so the same gap falls above and below the rule between the two rows.
constexpr int kBackupRuleGap = 14;

const QString kForeignBackupRefused = QStringLiteral("This backup belongs to a different organization, so it can't be restored here.");

// The row and its layout start without a parent; the column they are added to adopts them. The
// text has stretch 1 and the button 0, so extra width goes to the paragraph and the button keeps
// its size.
QWidget *backupActionRow(const QString &objectName, const QString &text, RoleButton *button)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(acParagraph(objectName, text, [] { return AcTextStyle{acFont(13), AcColors::ink2()}; }), 1);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    return row;
}

} // namespace

QString suggestedBackupName()
{
    return QStringLiteral("books-backup-") + QString::number(dayKey(today())) + QStringLiteral(".json");
}

// m_ref is declared before m_isAdmin and so is initialized first; the role has to be read through
// m_ref because the parameter has already been moved from. The role is read once, so a widget that
// is already built doesn't follow a later change of session.
BackupActions::BackupActions(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_isAdmin(m_ref.read(sessionProvider).isAdmin),
      m_export(acButton(QStringLiteral("Export backup"), ButtonRole::secondary)),
      m_restore(acButton(QStringLiteral("Restore from backup"), ButtonRole::secondary))
{
    setObjectName(QStringLiteral("backupActions"));
    m_export->setObjectName(QStringLiteral("exportBackup"));
    m_export->setKitIcon(acKitIcon(AcIcon::save));
    m_restore->setObjectName(QStringLiteral("restoreBackup"));
    m_restore->setKitIcon(acKitIcon(AcIcon::restore));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kBackupRuleGap);
    column->addWidget(backupActionRow(
        QStringLiteral("exportBackupText"),
        QStringLiteral("Export a backup to keep with your records – a complete copy of the books as a JSON file."), m_export));
    column->addWidget(new AcRule);
    column->addWidget(backupActionRow(QStringLiteral("restoreBackupText"),
                                      QStringLiteral("Restore replaces these books with a backup. Admins only. A copy of the books "
                                                     "as they are now is saved first, so you can undo it."),
                                      m_restore));
    // The buttons have no press handlers until this first call.
    refresh();
}

void BackupActions::exportBackup()
{
    // Checked here as well as in refresh(), because the method is public and can be called without
    // the button.
    if (!m_exporting && !m_restoring)
        tk::launch(this, exportChosen());
}

void BackupActions::restoreBackup()
{
    if (!m_exporting && !m_restoring && m_isAdmin)
        tk::launch(this, restoreChosen());
}

// Brings both buttons in line with the flags. An empty function takes the handler away: while
// either task runs neither button has one, and the restore button never gets one for a user who
// isn't an administrator.
void BackupActions::refresh()
{
    const bool idle = !m_exporting && !m_restoring;
    m_export->setBusy(m_exporting);
    m_export->setOnPressed(idle ? [this] { exportBackup(); } : std::function<void()>());
    m_restore->setBusy(m_restoring);
    m_restore->setOnPressed(idle && m_isAdmin ? [this] { restoreBackup(); } : std::function<void()>());
}

QCoro::Task<> BackupActions::exportChosen()
{
    std::vector<tk::host::FileTypeGroup> types{{QStringLiteral("JSON"), {QStringLiteral("json")}}};
    std::optional<QString> path;
    try {
        auto choosing = tk::host::saveFilePath(suggestedBackupName(), std::move(types));
        path = co_await tk::guarded(this, std::move(choosing));
    } catch (const tk::PlatformException &failure) {
        showAcToast(this, QStringLiteral("Couldn't export: ") + failure.message(), true);
        co_return;
    }
    // No path means that nothing was chosen, which is no failure: the task ends without a toast.
    if (!path)
        co_return;
    // Busy starts only after a path is chosen, so a dismissed file dialog leaves both buttons as
    // they were.
    m_exporting = true;
    refresh();
    auto exporting = runGuarded(this, exportBooks(m_ref, *path), QStringLiteral("Backup saved to ") + *path);
    co_await tk::guarded(this, std::move(exporting));
    m_exporting = false;
    refresh();
}

// The path is taken by value so that the coroutine's frame owns it across its suspensions. Only an
// AccountingException becomes a toast here; another exception passes on to the awaiting caller.
QCoro::Task<std::optional<BooksBackup>> BackupActions::readRestorable(QString path)
{
    std::optional<QString> refusal;
    std::optional<BooksBackup> backup;
    try {
        auto reading = readBackup(m_ref, path);
        BooksBackup read = co_await tk::guarded(this, std::move(reading));
        backup = std::move(read);
    } catch (const AccountingException &failure) {
        refusal = failure.message();
    }
    if (refusal) {
        showAcToast(this, *refusal, true);
        co_return std::nullopt;
    }
    // Past the refusal check the backup is set, because the try block either stored it or left a
    // refusal, so it can be dereferenced. Whether a foreign restore is allowed is asked only for a
    // backup of another organization.
    if (backup->fromOtherOrganization()) {
        auto asking = foreignRestoreAllowed(m_ref);
        const bool allowed = co_await tk::guarded(this, std::move(asking));
        if (!allowed) {
            showAcToast(this, kForeignBackupRefused, true);
            co_return std::nullopt;
        }
    }
    co_return backup;
}

QCoro::Task<> BackupActions::restoreChosen()
{
    std::vector<tk::host::FileTypeGroup> types{{QStringLiteral("Ozmira books backup"), {QStringLiteral("json")}}};
    std::optional<QString> path;
    try {
        auto choosing = tk::host::openFilePath(std::move(types));
        path = co_await tk::guarded(this, std::move(choosing));
    } catch (const tk::PlatformException &failure) {
        showAcToast(this, QStringLiteral("Couldn't open the file: ") + failure.message(), true);
        co_return;
    }
    if (!path)
        co_return;
    auto reading = readRestorable(*path);
    // The backup stays in this coroutine's frame until the end, so the dialog and the restore both
    // work from the very copy that was checked; the file isn't read a second time.
    const std::optional<BooksBackup> backup = co_await tk::guarded(this, std::move(reading));
    if (!backup)
        co_return;
    // The dialog gets only the last part of the path: "/home/me/books.json" is passed as
    // "books.json".
    auto asking = showRestoreDialog(this, *backup, QFileInfo(*path).fileName());
    const bool sure = co_await tk::guarded(this, std::move(asking));
    if (!sure)
        co_return;
    // Nothing has been changed up to here, so each earlier return leaves the books as they were.
    m_restoring = true;
    refresh();
    auto restoring = runGuarded(this, restoreBooks(m_ref, *backup));
    const std::optional<QString> copy = co_await tk::guarded(this, std::move(restoring));
    m_restoring = false;
    refresh();
    // The result is the place of the safety copy. Without one the restore gave no result, and no
    // success is announced.
    if (copy)
        showAcToast(this, QStringLiteral("Books restored. The books as they were before are saved at ") + *copy);
}

} // namespace oz::accounting

/*
 * Asks the user to confirm that a backup may replace the books, and reports the answer without
 * restoring anything itself. showRestoreDialog() creates a RestoreDialog, which puts the backup's
 * facts, the warnings and a confirmation field into a dialog and makes itself that dialog's child.
 * Every edit of the field runs refresh(), which gives the Restore button its handler or takes it
 * away. The buttons close the dialog with true or false, and that answer comes back as a future.
 */
#include "accounting/src/ui/kit/restore_dialog.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/typed_confirmation.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text_field.h"

#include <toolkit/async/map_future.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <utility>
#include <vector>

namespace oz::accounting {
namespace {

constexpr int kRestoreDialogWidth = 500;
constexpr int kRestoreFactLabelWidth = 150;

const QString kForeignBackupNote = QStringLiteral(
    "This backup was taken from another organization. Importing it is allowed for testing only. Its customers and suppliers "
    "are added to this workspace as new ones (importing the same backup again reuses them rather than adding them twice); "
    "its project costing replaces this organization's, like the rest of the books.");

const QString kRestoreWarning = QStringLiteral(
    "Everything entered in the books since this backup was taken will be replaced, for everyone in your organization. "
    "Companies in the workspace are kept; ones the backup needs that were deleted are brought back. Project costing is "
    "replaced with the backup's. Workspace projects and tasks aren't affected. The audit log is kept.\n"
    "\n"
    "A copy of the books as they are now is saved on this computer first.");

// Grey labels in their own column, each value beside its label.
QWidget *restoreFacts(const std::vector<std::pair<QString, QString>> &facts)
{
    auto *table = new QWidget;
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(6);
    // As wide as the fixed labels, so the values of all rows start at the same place. The
    // horizontal spacing can be 0 because the gap lies inside this column.
    grid->setColumnMinimumWidth(0, kRestoreFactLabelWidth);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto &[label, value] : facts) {
        QLabel *name = acLabel(QStringLiteral("restoreFactLabel"), label, &AcText::muted);
        name->setFixedWidth(kRestoreFactLabelWidth);
        QLabel *shown = acParagraph(QStringLiteral("restoreFactValue"), value, [] { return AcTextStyle{acFont(13, 500), AcColors::ink()}; });
        shown->setAccessibleName(label);
        grid->addWidget(name, row, 0, Qt::AlignTop);
        grid->addWidget(shown, row, 1);
        ++row;
    }
    return table;
}

// The order here is the order on screen. The company row is left out when the backup names none,
// while an unknown date still gets its row.
std::vector<std::pair<QString, QString>> restoreFactsOf(const BooksBackup &backup)
{
    std::vector<std::pair<QString, QString>> facts;
    if (const std::optional<QString> company = backup.companyName())
        facts.emplace_back(QStringLiteral("Company"), *company);
    facts.emplace_back(QStringLiteral("Backup taken"), backupTakenText(backup));
    // The arguments are table names looked up in the backup, not text for the user, so they must
    // stay as they are when a label is reworded.
    const auto count = [&backup](const char *table) { return QString::number(backup.count(QString::fromLatin1(table))); };
    facts.emplace_back(QStringLiteral("Journal entries"), count("journal_entries"));
    facts.emplace_back(QStringLiteral("Invoices, bills & credits"), count("trade_documents"));
    facts.emplace_back(QStringLiteral("Payments"), count("payments"));
    facts.emplace_back(QStringLiteral("Products"), count("products"));
    return facts;
}

} // namespace

// The time has two digits for the hour on a 24-hour clock, so five past nine in the morning ends
// in "at 09:05". It is shown as the backup holds it, with no change of time zone here.
QString backupTakenText(const BooksBackup &backup)
{
    const std::optional<QDateTime> taken = backup.exportedAt();
    if (!taken)
        return QStringLiteral("Unknown");
    return formatDay(taken->date()) + QStringLiteral(" at ") + taken->time().toString(QStringLiteral("HH:mm"));
}

RestoreDialog::RestoreDialog(const BooksBackup &backup, const QString &fileName)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(14);
    column->addWidget(restoreFacts(restoreFactsOf(backup)));
    // The note on another organization's backup comes on top of the general warning and does not
    // replace it.
    if (backup.fromOtherOrganization()) {
        auto *note = new AcBanner(kForeignBackupNote, AcTone::warning);
        note->setObjectName(QStringLiteral("restoreForeignNote"));
        // As tall as its paragraphs need at its width: a banner's own height allows a line or two.
        note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        column->addWidget(note);
    }
    auto *warning = new AcBanner(kRestoreWarning, AcTone::negative);
    warning->setObjectName(QStringLiteral("restoreWarning"));
    // As tall as its paragraphs need at its width: a banner's own height allows a line or two.
    warning->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(warning);
    // The handler runs refresh(), which uses both this field and m_restore, so both must exist
    // before the text can change.
    m_confirm = new AcTextField({.label = QStringLiteral("Type RESTORE to confirm"),
                                 .hint = QStringLiteral("RESTORE"),
                                 .onChanged = [this](const QString &) { refresh(); },
                                 .autofocus = true});
    m_confirm->setObjectName(QStringLiteral("restoreConfirm"));
    column->addWidget(m_confirm);

    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary);
    cancel->setObjectName(QStringLiteral("restoreCancel"));
    m_restore = acButton(QStringLiteral("Restore books"), ButtonRole::destructive);
    m_restore->setObjectName(QStringLiteral("restoreBooks"));
    m_restore->setKitIcon(acKitIcon(AcIcon::restore));
    m_dialog = acDialog({.title = QStringLiteral("Restore books from backup"),
                             .subtitle = fileName,
                             .body = body,
                             .actions = {cancel, m_restore},
                             .width = kRestoreDialogWidth});
    m_dialog->setObjectName(QStringLiteral("restoreDialog"));
    // The dialog now owns this object, so the handlers that capture it stay valid as long as the
    // buttons they sit on, and it is deleted together with the dialog.
    setParent(m_dialog);
    cancel->setOnPressed([this] { closeAcDialog(m_dialog, false); });
    // Brings the Restore button in line with the field before the first edit.
    refresh();
}

void RestoreDialog::refresh()
{
    // Checked on every edit, so the button loses its handler again if the confirmation is changed
    // after it was right.
    m_restore->setOnPressed(confirmsRestore(m_confirm->text()) ? [this] { closeAcDialog(m_dialog, true); } : std::function<void()>());
}

tk::Future<bool> showRestoreDialog(const QWidget *context, const BooksBackup &backup, const QString &fileName)
{
    // Not deleted here: the object belongs to the dialog it has built.
    auto *restore = new RestoreDialog(backup, fileName);
    return tk::mapFuture(showAcDialog(context, restore->dialog()), [](const std::any &answer) {
        // Given a pointer, any_cast returns null instead of throwing when the answer is empty or
        // of another type. A dialog closed without a bool therefore counts as not confirmed, and
        // only an explicit true allows the restore.
        const bool *confirmed = std::any_cast<bool>(&answer);
        return confirmed && *confirmed;
    });
}

} // namespace oz::accounting

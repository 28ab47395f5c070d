#pragma once
// The dialog of one journal entry: its number and date over its narration, its lines with
// their totals, and what may be done with it. Any entry can be cloned, straight or reversed,
// once its lines are in; a posted manual journal that is no reversal can also be edited (once
// its lines are in) and reversed. An entry older than the recent ones loaded shows its lines
// under "Journal entry" with only "Close". The dialog follows the entry and its lines while it
// is open; the pages it leads to open on the stack of the view that opened it.
//
//   tk::launch(this, awaitClosed(showJournalEntry(this, entry.id)));
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "components/form_kit/modal_shell.h"
#include "components/role_button.h"

#include <toolkit/async/future.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <any>
#include <optional>
#include <vector>

class QWidget;

namespace oz::accounting {

class AcAsync;
class AcMenuButton;

// Makes the ModalShell it then belongs to, and drives it.
class JournalEntryDialog final : public QObject
{
    Q_OBJECT
public:
    // The pages the dialog leads to open on `opener`'s stack.
    JournalEntryDialog(tk::Ref ref, QString entryId, QPointer<QWidget> opener);

    [[nodiscard]] ModalShell *dialog() const { return m_dialog; }
    [[nodiscard]] AcMenuButton *cloneButton() const { return m_clone; }
    [[nodiscard]] RoleButton *editButton() const { return m_edit; }
    [[nodiscard]] RoleButton *reverseButton() const { return m_reverse; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }
    [[nodiscard]] AcAsync *body() const { return m_body; }

private:
    void render();
    [[nodiscard]] QWidget *linesTable(const std::vector<JournalLine> &lines) const;
    void openPage(bool edit, bool reversed);
    QCoro::Task<> reverse();

    tk::Ref m_ref;
    QString m_entryId;
    QPointer<QWidget> m_opener;
    ModalShell *m_dialog = nullptr;
    Lookups m_lookups;
    Money m_money;
    std::optional<JournalEntry> m_entry;
    tk::AsyncValue<std::vector<JournalLine>> m_lines = tk::AsyncValue<std::vector<JournalLine>>::loading();
    AcMenuButton *m_clone;
    RoleButton *m_edit;
    RoleButton *m_reverse;
    RoleButton *m_close;
    AcAsync *m_body;
};

// Opens the entry's dialog over the window of `context`; completes when it closes.
tk::Future<std::any> showJournalEntry(QWidget *context, const QString &entryId);

} // namespace oz::accounting

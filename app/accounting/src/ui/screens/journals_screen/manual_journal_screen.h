#pragma once
// The page on which a journal entry is written by hand: a new entry, a copy of another entry
// (straight or with the sides swapped), or the correction of a posted manual journal, which the
// server saves by reversing the old entry and posting this one in its place. Every edit checks
// the lines again (JournalDraftCheck): problems show in red on their cells, the totals and the
// difference follow, suggestions offer to balance the entry, and posting opens only for a
// balanced entry without problems. Entering an amount cell of a blank line fills in what the
// entry lacks on that side. The page pops itself once the server took the entry.
//
//   pushAcPage(this, new ManualJournalScreen(ref));
//   pushAcPage(this, new ManualJournalScreen(ref, ManualJournalScreenParams::edit(entry, lines)));
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"
#include "accounting/src/domain/journal_draft_check.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/screens/journals_screen/journal_line_row.h"
#include "components/role_button.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QColor>
#include <QDate>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class AcBadge;
class AcDateField;
class AcPanel;
class AcTextField;
class JournalSuggestionBar;
struct JournalLineDraft;

// What the page starts with; fixed when it is made.
struct ManualJournalScreenParams {
    std::optional<QString> memo;
    std::optional<std::vector<JournalLine>> lines;
    std::optional<QDate> date; // none: today
    QString title = QStringLiteral("New journal entry");
    std::optional<JournalEntry> amends;

    // The correction of a posted manual journal: its date, narration and lines.
    [[nodiscard]] static ManualJournalScreenParams edit(const JournalEntry &entry, std::vector<JournalLine> lines);
    // A new entry copied from `entry`, with every line's debit and credit swapped when reversed.
    [[nodiscard]] static ManualJournalScreenParams cloneOf(const JournalEntry &entry, std::vector<JournalLine> lines, bool reversed);
};

class ManualJournalScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ManualJournalScreen(tk::Ref ref, ManualJournalScreenParams params = {}, QWidget *parent = nullptr);
    ~ManualJournalScreen() override;

    [[nodiscard]] const std::vector<JournalLineRow *> &lines() const { return m_lines; }
    [[nodiscard]] const JournalDraftCheck &check() const { return m_check; }
    [[nodiscard]] const JournalLineChoices &choices() const { return m_choices; }
    [[nodiscard]] QDate date() const { return m_date; }
    [[nodiscard]] RoleButton *postButton() const { return m_post; }
    [[nodiscard]] RoleButton *addLineButton() const { return m_addLine; }
    [[nodiscard]] AcBadge *badge() const { return m_badge; }
    [[nodiscard]] AcPanel *linesPanel() const { return m_linesPanel; }
    [[nodiscard]] QLabel *differenceLabel() const { return m_difference; }
    [[nodiscard]] QLabel *debitTotalLabel() const { return m_debitTotal; }
    [[nodiscard]] QLabel *creditTotalLabel() const { return m_creditTotal; }
    [[nodiscard]] JournalSuggestionBar *suggestionBar() const { return m_bar; }
    [[nodiscard]] AcDateField *dateField() const { return m_dateField; }
    [[nodiscard]] AcTextField *narrationField() const { return m_narration; }

    // Rewrites the lines as the suggestion at `index` of the current ones says.
    void applySuggestion(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QWidget *generalPanel();
    [[nodiscard]] QWidget *linesBody();
    JournalLineRow *makeLine(const std::optional<JournalLine> &source = std::nullopt);
    void addLine();
    void removeLine(JournalLineRow *row);
    // Takes a row that has left the list off the grid.
    void dropLine(JournalLineRow *row);
    void refreshChoices();
    void render();
    [[nodiscard]] QColor differenceColor() const;
    void autoBalance(JournalLineRow *row, bool credit);
    void hideSuggestions();
    void post();
    QCoro::Task<> send(std::vector<JournalLineDraft> drafts);
    void close();
    // What the form shows, field by field: an entry differs from the one opened when these do.
    [[nodiscard]] QStringList formTexts() const;

    tk::Ref m_ref;
    ManualJournalScreenParams m_params;
    Money m_money;
    Lookups m_lookups;
    JournalLineChoices m_choices;
    QDate m_date;
    std::vector<JournalLineRow *> m_lines;
    JournalDraftCheck m_check;
    bool m_busy = false;
    std::optional<QString> m_dismissed;
    QString m_barKey;
    bool m_differenceBalanced = false;
    QStringList m_opened;

    RoleButton *m_post = nullptr;
    RoleButton *m_addLine = nullptr;
    AcBadge *m_badge = nullptr;
    AcPanel *m_linesPanel = nullptr;
    AcDateField *m_dateField = nullptr;
    AcTextField *m_narration = nullptr;
    JournalSuggestionBar *m_bar = nullptr;
    QVBoxLayout *m_rowsColumn = nullptr;
    QLabel *m_difference = nullptr;
    QLabel *m_debitTotal = nullptr;
    QLabel *m_creditTotal = nullptr;
};

} // namespace oz::accounting

/*
 * Implements one editable line of the manual journal grid. The row keeps the chosen ids and the
 * texts of its editors, and reports each edit by the user through the hooks, after which the owner
 * can read the line back with draft(). Values set by the program, from a source line or through
 * setAmounts(), go in with the editors' signals blocked, so they do not come back as edits. New
 * choices are matched against the kept ids, and errors are handed in from outside and only painted
 * here.
 */
#include "accounting/src/ui/screens/journals_screen/journal_line_row.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/ui/kit/ac_autocomplete_field.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/keep_toned.h"
#include "core/wire/uuid.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace oz::accounting {
namespace {

// Zero becomes empty text, so the box shows its hint and isBlank() counts the side as not filled
// in.
QString journalAmountText(const Money &money, qint64 minor)
{
    return minor == 0 ? QString() : money.editable(minor);
}

// No id and an id missing from the map both give nothing; a match is returned as a copy,
// independent of the map.
template<class T>
std::optional<T> journalChoiceOf(const QHash<QString, T> &map, const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    const auto found = map.constFind(*id);
    return found == map.constEnd() ? std::nullopt : std::optional<T>(*found);
}

} // namespace

// The order matters: the editors are made first, then filled from `source`, then setChoices()
// turns the ids into shown values, and last the finished widgets go into their cells. The fields
// record ids rather than whole records, so a later set of choices can supply newer names for them.
JournalLineRow::JournalLineRow(const Money &money, const JournalLineChoices &choices, JournalLineHooks hooks,
                               const std::optional<JournalLine> &source, QWidget *parent)
    : JournalGridRow({}, parent), m_key(Uuid::v4()), m_hooks(std::move(hooks)),
      m_number(acLabel(QStringLiteral("journalLineNumber"), QString(), &AcText::muted)),
      m_account(new AcAutocompleteField<Account>({
          .items = choices.activeAccounts,
          .labelOf = &accountLabel,
          .subtitleOf = [](const Account &account) { return QString(label(account.subtype)); },
          .searchScore = &accountSearchScore,
          .exactRank = &accountExactRank,
          .onChanged =
              [this](const std::optional<Account> &account) {
                  m_accountId = account ? std::optional(account->id) : std::nullopt;
                  m_hooks.changed();
              },
          .onInvalidChanged =
              [this](bool unmatched) {
                  // Text that matches no account is remembered apart from the id, so draft() can
                  // tell it from an account left empty.
                  m_unmatched = unmatched;
                  m_hooks.changed();
              },
          .hint = QStringLiteral("Code or name"),
      })),
      m_contact(new AcPickerField<Contact>({
          .items = choices.contacts,
          .labelOf = [](const Contact &contact) { return contact.name; },
          .onChanged =
              [this](const std::optional<Contact> &contact) {
                  m_contactId = contact ? std::optional(contact->id) : std::nullopt;
                  // The pickers are given the new value back here, before the hook runs; the
                  // account field's handler only records the id.
                  m_contact->setValue(contact);
                  m_hooks.changed();
              },
          .hint = QStringLiteral("–"),
          .clearable = true,
          .dense = true,
      })),
      m_project(new AcPickerField<Project>({
          .items = choices.projects,
          .labelOf = [](const Project &project) { return project.code; },
          .onChanged =
              [this](const std::optional<Project> &project) {
                  m_projectId = project ? std::optional(project->id) : std::nullopt;
                  m_project->setValue(project);
                  m_hooks.changed();
              },
          .hint = QStringLiteral("–"),
          .clearable = true,
          .dense = true,
      })),
      m_remove(acCompactIconButton(AcIcon::trash, QStringLiteral("Remove line"), [this] { m_hooks.remove(this); }))
{
    setObjectName(QStringLiteral("journalLineRow"));
    m_account->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_contact->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_project->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_number->setAlignment(Qt::AlignCenter);

    m_description = acGridEditor(Qt::AlignLeft);
    auto *description = acGridInputBox(m_description, QStringLiteral("Optional"), Qt::AlignLeft);
    connect(m_description, &QLineEdit::textChanged, this, [this] { m_hooks.changed(); });
    // amountCell() also sets the editor member it is passed, so both calls must come before the
    // lines that name the editors and before setMoney(), which uses the two boxes.
    m_debitBox = amountCell(m_debit);
    m_creditBox = amountCell(m_credit);
    m_debit->setObjectName(QStringLiteral("journalDebit"));
    m_credit->setObjectName(QStringLiteral("journalCredit"));
    m_description->setObjectName(QStringLiteral("journalDescription"));
    setMoney(money);

    if (source) {
        // An empty account id counts as no account. The tax code, amount and direction have no
        // column in this grid and are only carried along on the row.
        m_accountId = source->accountId.isEmpty() ? std::nullopt : std::optional(source->accountId);
        m_contactId = source->contactId;
        m_projectId = source->projectId;
        m_taxCodeId = source->taxCodeId;
        m_tax = source->taxMinor;
        m_taxDirection = source->taxDirection;
        // Without these, filling the three editors would call the changed hook while the row is
        // still being built.
        const QSignalBlocker quietDescription(m_description), quietDebit(m_debit), quietCredit(m_credit);
        m_description->setText(source->description.value_or(QString()));
        m_debit->setText(journalAmountText(money, source->debitMinor));
        m_credit->setText(journalAmountText(money, source->creditMinor));
    }
    // Has to follow the block above, since it looks up the ids set there; for a new line they are
    // unset and the fields start empty.
    setChoices(choices);

    const auto numberBackground = [] { return AcColors::slate50(); };
    // One cell for each slot, in the order of JournalColumnSlot, as the row lays them out against
    // the grid's columns.
    setCells({journalGridCell(JournalColumnSlot::number, m_number, numberBackground),
              journalGridCell(JournalColumnSlot::account, m_account),
              journalGridCell(JournalColumnSlot::description, description),
              journalGridCell(JournalColumnSlot::contact, m_contact),
              journalGridCell(JournalColumnSlot::project, m_project),
              journalGridCell(JournalColumnSlot::debit, m_debitBox),
              journalGridCell(JournalColumnSlot::credit, m_creditBox),
              journalGridCell(JournalColumnSlot::remove, m_remove)});
    keepToned(this, [this] { paintAmountErrors(); });
}

// Takes the member by reference so that it is set before the filter and the signal are connected.
// The lambda captures the plain pointer instead, as the reference ends with this call.
AcInputBox *JournalLineRow::amountCell(QLineEdit *&cell)
{
    cell = acGridEditor(Qt::AlignRight);
    QLineEdit *editor = cell;
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textChanged, this, [this, editor] { amountEdited(editor); });
    return acGridInputBox(editor, QString(), Qt::AlignRight);
}

// Typing in a cell marked as filled automatically makes it the user's own. The mark goes before
// the hook runs, so the hook already sees the new state.
void JournalLineRow::amountEdited(QLineEdit *cell)
{
    if (m_autoFilled == cell)
        m_autoFilled = nullptr;
    m_hooks.changed();
}

// Only watches: focus and clicks still go on to the base class. The hook gets true for the credit
// cell and false for debit. A click on an automatically filled amount selects it all, so the next
// key replaces it.
bool JournalLineRow::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = qobject_cast<QLineEdit *>(watched);
    if (cell && (cell == m_debit || cell == m_credit)) {
        if (event->type() == QEvent::FocusIn)
            m_hooks.amountFocused(this, cell == m_credit);
        else if (event->type() == QEvent::MouseButtonRelease && m_autoFilled == cell)
            selectAllLater(cell);
    }
    return JournalGridRow::eventFilter(watched, event);
}

// The line edit handles the mouse release after the filter returns and could undo a selection made
// at once; a zero timer runs after that event. With the cell as its context, the timer is dropped
// if the cell is deleted first.
void JournalLineRow::selectAllLater(QLineEdit *cell)
{
    QTimer::singleShot(0, cell, [target = QPointer<QLineEdit>(cell)] {
        if (target)
            target->selectAll();
    });
}

// The amounts are passed on as typed, neither parsed nor trimmed.
JournalDraftLine JournalLineRow::draft() const
{
    return {.debit = m_debit->text(), .credit = m_credit->text(), .accountId = m_accountId, .unmatched = m_unmatched};
}

// Looks at the amounts alone: spaces count as blank, a typed "0" does not, and a line with just an
// account or description is still blank.
bool JournalLineRow::isBlank() const
{
    return m_debit->text().trimmed().isEmpty() && m_credit->text().trimmed().isEmpty();
}

// Does not call the changed hook, so the caller has to refresh whatever depends on the amounts.
void JournalLineRow::setAmounts(const QString &debit, const QString &credit)
{
    {
        const QSignalBlocker quietDebit(m_debit), quietCredit(m_credit);
        m_debit->setText(debit);
        m_credit->setText(credit);
    }
    // The blocked signals keep amountEdited() from running, so the mark is dropped by hand,
    // whichever cell it was on.
    m_autoFilled = nullptr;
}

void JournalLineRow::setNumber(int number)
{
    m_number->setText(QString::number(number));
}

// The account list offers active accounts, but the value is looked up in the full map passed
// along, so a line can still show an account that is no longer on offer. An id that is not found
// empties the field yet stays on the row, and can show again with later choices.
void JournalLineRow::setChoices(const JournalLineChoices &choices)
{
    m_account->setItems(choices.activeAccounts);
    m_account->setValue(journalChoiceOf(choices.accountMap, m_accountId));
    m_contact->setItems(choices.contacts);
    m_contact->setValue(journalChoiceOf(choices.contactMap, m_contactId));
    m_project->setItems(choices.projects);
    m_project->setValue(journalChoiceOf(choices.projectMap, m_projectId));
}

// Changes only the hints; amounts already typed keep their text.
void JournalLineRow::setMoney(const Money &money)
{
    const QString zero = money.editable(0);
    m_debitBox->setHint(zero);
    m_creditBox->setHint(zero);
}

void JournalLineRow::showErrors(const JournalLineErrors &errors)
{
    // Unchanged errors are skipped, so calling this after each edit costs little.
    if (errors == m_errors)
        return;
    // Stored before painting, because paintAmountErrors() reads the member.
    m_errors = errors;
    m_account->setErrorText(errors.account);
    paintAmountErrors();
}

// Also the way back: with no error the cell returns to the ink colour and loses its tooltip. The
// palette holds copies of the colours, so a change of colours needs another call, which is why the
// constructor hands this to keepToned().
void JournalLineRow::paintAmountErrors()
{
    const auto paint = [](QLineEdit *cell, const std::optional<QString> &error) {
        QPalette palette = cell->palette();
        palette.setColor(QPalette::Text, error ? AcColors::red() : AcColors::ink());
        cell->setPalette(palette);
        cell->setToolTip(error.value_or(QString()));
    };
    paint(m_debit, m_errors.debit);
    paint(m_credit, m_errors.credit);
}

void JournalLineRow::setRemovable(bool removable)
{
    // Disabled rather than hidden, so the button keeps its place in the column but cannot call the
    // remove hook.
    m_remove->setEnabled(removable);
}

} // namespace oz::accounting

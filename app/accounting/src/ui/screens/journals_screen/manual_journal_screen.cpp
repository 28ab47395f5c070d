/*
 * Shows a page for writing one journal entry and posts it. The lines live in m_lines as row
 * widgets, and the cells themselves hold what was typed. An edit, an added or removed row, new
 * lookups or a change of money settings ends in render(), which drafts the rows, checks them into
 * m_check and updates the badge, totals, cell errors, suggestions and post button from that
 * result. post() reads the cells once more, marks the page busy and launches send(), which clears
 * the mark when the call ends and closes the page on success. The order of m_lines has to match
 * the order of the rows in m_rowsColumn.
 */
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/intents/journal_intents.h"
#include "accounting/src/providers/accounting_scope.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_form_grid.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/ac_tone.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "accounting/src/ui/screens/journals_screen/journal_suggestion_bar.h"
#include "components/plain_label.h"
#include "components/unsaved_work_question.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace oz::accounting {
namespace {

constexpr int kJournalLinesPhoneHeight = 560;
const QString kChooseEveryAccount = QStringLiteral("Choose an account for every line with an amount.");

// Zero becomes an empty text, so a suggested pair such as debit 0 and credit 4000 leaves the debit
// cell blank and fills just the credit cell.
QString manualAmountText(const Money &money, qint64 minor)
{
    return minor == 0 ? QString() : money.editable(minor);
}

// A label of the header or totals row, with the room the inputs keep inside their cells.
QLabel *manualGridLabel(const QString &name, const QString &text, std::function<AcTextStyle()> style, bool alignEnd)
{
    QLabel *label = acLabel(name, text, std::move(style));
    label->setContentsMargins(10, 0, 10, 0);
    if (alignEnd) {
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    return label;
}

AcTextStyle manualTotalStyle()
{
    AcTextStyle style = AcText::amount();
    style.font.setBold(true);
    return style;
}

} // namespace

ManualJournalScreenParams ManualJournalScreenParams::edit(const JournalEntry &entry, std::vector<JournalLine> lines)
{
    // Keeping the whole entry in amends is what turns the page into a correction: its id goes out
    // with the posting, and its number is used in the subtitle and the success message.
    return {.memo = entry.memo,
            .lines = std::move(lines),
            .date = entry.date.date(),
            .title = QStringLiteral("Edit ") + entry.number,
            .amends = entry};
}

// Neither branch sets a date or amends, so the copy opens on today's date and is posted as an
// entry of its own. With number J-7 and memo "Rent", a reversal gets the narration "Reversal of
// J-7 – Rent"; with a blank memo it stops after the number.
ManualJournalScreenParams ManualJournalScreenParams::cloneOf(const JournalEntry &entry, std::vector<JournalLine> lines, bool reversed)
{
    const QString memo = entry.memo.trimmed();
    if (!reversed)
        return {.memo = memo, .lines = std::move(lines), .title = QStringLiteral("Clone of ") + entry.number};
    // A line with debit 5000 and credit 0 becomes debit 0 and credit 5000. Both totals change
    // places as well, so a balanced entry stays balanced. The vector was passed by value, so the
    // swap does not reach the caller's lines.
    for (JournalLine &line : lines)
        std::swap(line.debitMinor, line.creditMinor);
    QString narration = QStringLiteral("Reversal of ") + entry.number;
    if (!memo.isEmpty())
        narration += QStringLiteral(" – ") + memo;
    return {.memo = narration, .lines = std::move(lines), .title = QStringLiteral("Reverse of ") + entry.number};
}

// The initialisers run in the order the members are declared, which the header has to keep: m_ref
// comes before m_money and m_lookups, which use it, and m_params before m_date, which falls back
// to today when no date was given.
ManualJournalScreen::ManualJournalScreen(tk::Ref ref, ManualJournalScreenParams params, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_params(std::move(params)), m_money(m_ref.read(moneyProvider)),
      m_lookups(m_ref, this, [this] { refreshChoices(); }), m_date(m_params.date.value_or(today()))
{
    setObjectName(QStringLiteral("manualJournalScreen"));
    const bool amending = m_params.amends.has_value();
    // The button gets no action here. render() gives it one while the check allows posting and
    // takes it away again otherwise.
    m_post = acButton(amending ? QStringLiteral("Save changes") : QStringLiteral("Post entry"), ButtonRole::primary);
    m_post->setKitIcon(acKitIcon(AcIcon::check));
    m_post->setObjectName(QStringLiteral("journalPostButton"));
    // Without a navigator, or when there is nothing to pop, Cancel does nothing.
    auto *cancel = acButton(QStringLiteral("Cancel"), ButtonRole::secondary, [this] {
        if (tk::Navigator *navigator = tk::Navigator::of(this); navigator && navigator->canPop())
            navigator->leave(this);
    });
    auto *header = new AcPageHeader(
        {.title = m_params.title,
         .subtitle = amending ? QStringLiteral("Saving reverses ") + m_params.amends->number + QStringLiteral(" and posts this corrected entry in its place")
                              : QStringLiteral("Adjustments, accruals, depreciation and opening balances"),
         .actions = {cancel, m_post}});

    // The starting look agrees with m_differenceBalanced, which also starts as false; the first
    // render() brings both in line with the lines.
    m_badge = new AcBadge(QStringLiteral("Unbalanced"), AcTone::warning);
    m_addLine = acButton(QStringLiteral("Add line"), ButtonRole::secondary, [this] { addLine(); });
    m_addLine->setKitIcon(acKitIcon(AcIcon::plus));
    m_addLine->setButtonSize(ButtonSize::small);
    m_linesPanel = new AcPanel({.title = QStringLiteral("Journal lines"),
                                .subtitle = QStringLiteral("Enter debits and credits"),
                                .actions = {m_badge, m_addLine},
                                .child = linesBody(),
                                .insets = {},
                                .expand = true});

    auto *column = new QWidget;
    auto *stack = new QVBoxLayout(column);
    stack->setSpacing(space::k16);
    stack->addWidget(header);
    stack->addWidget(generalPanel());
    stack->addWidget(acFill(m_linesPanel, kJournalLinesPhoneHeight), 1);
    new AcPhoneWatch(column, [stack, column](bool) { stack->setContentsMargins(acPagePaddingOf(column)); });
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(acScrollOnPhone(column));

    // makeLine() does not render, so the rows can be built one after another and checked together
    // once they are all there.
    for (const JournalLine &line : m_params.lines.value_or(std::vector<JournalLine>()))
        makeLine(line);
    // An entry keeps at least two rows: no source lines give two blank rows, one source line gets
    // one blank row beside it. removeLine() and render() hold to the same minimum.
    while (m_lines.size() < 2)
        makeLine();
    // The rows above were made before this call fills m_choices, so it hands them the accounts,
    // contacts and projects and then runs the first check over the finished list.
    refreshChoices();
    // m_money and the rows change together before render(), because the check reads the rows'
    // drafts and formats the totals with m_money.
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        for (JournalLineRow *row : m_lines)
            row->setMoney(money);
        render();
    });
    // Posting is more than saving: on the way out the entry can only be discarded or kept.
    m_opened = formTexts();
    // m_opened is taken after the rows are filled, so a prefilled copy counts as unchanged when
    // the page opens. Since texts are compared and edits are not counted, typing something and
    // taking it back makes the form unchanged again.
    declareUnsavedWork(this, {.isDirty = [this] { return formTexts() != m_opened; }});
}

// Two texts for the head and seven for each row, in a fixed order, with an empty text for an id
// that is not set. Two rows give 16 texts and three give 23, so adding even a blank row counts as
// a change. A field left out here could be edited and then lost without the page counting as
// changed.
QStringList ManualJournalScreen::formTexts() const
{
    QStringList texts{m_date.toString(Qt::ISODate), m_narration->text()};
    for (const JournalLineRow *row : m_lines)
        texts << row->accountId().value_or(QString()) << row->debit()->text() << row->credit()->text() << row->description()->text()
              << row->contactId().value_or(QString()) << row->projectId().value_or(QString()) << row->taxCodeId().value_or(QString());
    return texts;
}

ManualJournalScreen::~ManualJournalScreen()
{
    // The rows go while the page they report to still stands, and take no focus with them.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    // The list is emptied before the first delete, so a callback that a dying row sets off finds
    // no rows and cannot reach one already deleted. Left to QWidget's destructor, the rows would
    // go only after this class's members were destroyed.
    const std::vector<JournalLineRow *> rows = std::exchange(m_lines, {});
    for (JournalLineRow *row : rows)
        delete row;
}

QWidget *ManualJournalScreen::generalPanel()
{
    m_dateField = new AcDateField({.label = QStringLiteral("Posting date"), .value = m_date, .onChanged = [this](std::optional<QDate> day) {
                                       // A cleared field keeps the date it had.
                                       if (day)
                                           m_date = *day;
                                       // The field is written back even when it was cleared, so it
                                       // shows the date that send() will post.
                                       m_dateField->setValue(m_date);
                                   }});
    m_narration = new AcTextField({.label = QStringLiteral("Narration"), .text = m_params.memo.value_or(QString()),
                                   .hint = QStringLiteral("What is this entry for?")});
    // Expanding, so that the panel never scrolls the fields away: a phone stacks them.
    return new AcPanel({.title = QStringLiteral("General"), .child = new AcFormGrid({m_dateField, m_narration}, 3, 14), .expand = true});
}

QWidget *ManualJournalScreen::linesBody()
{
    // The bar reports the index of the chosen suggestion, which applySuggestion() looks up in
    // m_check.suggestions. The bar therefore has to show the same list, in the same order, as the
    // latest check.
    m_bar = new JournalSuggestionBar([this](int index) { applySuggestion(index); }, [this] { hideSuggestions(); });
    m_bar->hide();
    // The bar keeps its room while hidden: coming and going as amounts are typed, it would move
    // the rows under the pointer.
    QSizePolicy keepRoom = m_bar->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    m_bar->setSizePolicy(keepRoom);

    std::vector<QWidget *> headings;
    for (const AcGridColumn &column : journalGridColumns())
        headings.push_back(manualGridLabel(QStringLiteral("journalHeading"), column.header.toUpper(),
                                           [] { return AcText::eyebrow(); }, column.alignEnd));
    auto *headingRow = new JournalGridRow(headings, [] { return AcColors::slate50(); });

    auto *rows = new QWidget;
    m_rowsColumn = new QVBoxLayout(rows);
    m_rowsColumn->setContentsMargins(0, 0, 0, 0);
    m_rowsColumn->setSpacing(0);
    auto *addALine = acButton(QStringLiteral("Add a line"), ButtonRole::ghost, [this] { addLine(); });
    addALine->setObjectName(QStringLiteral("journalAddALine"));
    addALine->setKitIcon(acKitIcon(AcIcon::plus));
    // The button and the stretch are the last items of the column, and the rows go in front of
    // them. makeLine() counts on nothing else standing before the rows.
    m_rowsColumn->addWidget(addALine, 0, Qt::AlignLeft);
    m_rowsColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("journalLinesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The headings and totals stand outside this scroll area, so rows moved sideways on their own
    // would no longer line up with them.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(rows);
    scroll->viewport()->setAutoFillBackground(false);
    // QScrollArea::setWidget() switches background filling on for the widget it is given, so this
    // has to come after that call.
    rows->setAutoFillBackground(false);

    // The colour is worked out from m_differenceBalanced whenever the style function runs, so it
    // is not fixed at the state the page opened in.
    m_difference = manualGridLabel(QStringLiteral("journalDifference"), QString(),
                                   [this] { return AcText::amount().withColor(differenceColor()); }, true);
    m_debitTotal = manualGridLabel(QStringLiteral("journalDebitTotal"), QString(), &manualTotalStyle, true);
    m_creditTotal = manualGridLabel(QStringLiteral("journalCreditTotal"), QString(), &manualTotalStyle, true);
    auto *totalsRow = new AcGridRow(journalTotalsColumns(),
                                    {nullptr, manualGridLabel(QStringLiteral("journalTotals"), QStringLiteral("Totals"), &manualTotalStyle, false),
                                     m_difference, m_debitTotal, m_creditTotal, nullptr},
                                    [] { return AcColors::slate50(); });
    totalsRow->setObjectName(QStringLiteral("journalTotalsRow"));

    auto *grid = new QWidget;
    auto *gridColumn = new QVBoxLayout(grid);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(0);
    gridColumn->addWidget(headingRow);
    gridColumn->addWidget(scroll, 1);
    gridColumn->addWidget(totalsRow);

    auto *body = new QWidget;
    auto *bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(0);
    bodyColumn->addWidget(m_bar);
    bodyColumn->addWidget(acWideGrid(grid, acGridMinWidth(journalGridColumns())), 1);
    return body;
}

// Builds a row, wires it to the page and adds it at the end. It leaves the check to its caller, so
// several rows can be made before one render(); until then the new row has no number from the
// page.
JournalLineRow *ManualJournalScreen::makeLine(const std::optional<JournalLine> &source)
{
    auto *row = new JournalLineRow(m_money, m_choices,
                                   {.changed = [this] { render(); },
                                    .amountFocused = [this](JournalLineRow *line, bool credit) { autoBalance(line, credit); },
                                    .remove = [this](JournalLineRow *line) { removeLine(line); }},
                                   source);
    // The index is taken before the row joins the list. With two rows it is 2, the place of the
    // "Add a line" button, which moves down to 3.
    m_rowsColumn->insertWidget(int(m_lines.size()), row);
    m_lines.push_back(row);
    return row;
}

// Rendering numbers the new row and, when the list grows from two rows to three, makes the rows
// removable.
void ManualJournalScreen::addLine()
{
    makeLine();
    render();
}

void ManualJournalScreen::removeLine(JournalLineRow *row)
{
    const auto found = std::find(m_lines.begin(), m_lines.end(), row);
    // A row that has already left the list is ignored, as is a request that would leave fewer than
    // two rows.
    if (found == m_lines.end() || m_lines.size() <= 2)
        return;
    // The row leaves the list before it is taken off the grid, so a render() or autoBalance() set
    // off meanwhile no longer deals with it.
    m_lines.erase(found);
    dropLine(row);
    render();
}

void ManualJournalScreen::dropLine(JournalLineRow *row)
{
    // Hiding a row that holds the focus would hand it to the next line's cells, and entering an
    // amount cell balances it; the focus goes nowhere instead.
    if (QWidget *focused = QApplication::focusWidget(); focused && row->isAncestorOf(focused))
        focused->clearFocus();
    // deleteLater() keeps the row alive for a while. Left in the layout until then, it would put
    // the positions makeLine() works out from m_lines.size() off by one; once out of the layout it
    // has to be hidden, or it would stay painted where it was.
    m_rowsColumn->removeWidget(row);
    row->hide();
    // The press that asked for this may still be running in the row's button.
    row->deleteLater();
}

// Runs on each lookup change and once from the constructor. Just the active accounts go into the
// list of choices, while accountMap is taken over unfiltered for the check to look accounts up in.
void ManualJournalScreen::refreshChoices()
{
    m_choices.activeAccounts.clear();
    for (const Account &account : m_lookups.accounts())
        if (account.isActive)
            m_choices.activeAccounts.push_back(account);
    m_choices.accountMap = m_lookups.accountMap();
    m_choices.contacts = m_lookups.contacts();
    m_choices.contactMap = m_lookups.contactMap();
    m_choices.projects = m_lookups.projects();
    m_choices.projectMap = m_lookups.projectMap();
    for (JournalLineRow *row : m_lines)
        row->setChoices(m_choices);
    render();
}

void ManualJournalScreen::render()
{
    std::vector<JournalDraftLine> drafts;
    drafts.reserve(m_lines.size());
    for (const JournalLineRow *row : m_lines)
        drafts.push_back(row->draft());
    m_check = checkJournalDraft(drafts, m_choices.accountMap, m_money);

    const bool removable = m_lines.size() > 2;
    for (std::size_t index = 0; index < m_lines.size(); ++index) {
        JournalLineRow *row = m_lines[index];
        row->setNumber(int(index) + 1);
        row->showErrors(m_check.errors[index]);
        row->setRemovable(removable);
    }
    m_badge->setLook(m_check.balanced ? AcBadgeLook{QStringLiteral("Balanced"), AcTone::positive}
                                      : AcBadgeLook{QStringLiteral("Unbalanced"), AcTone::warning});
    m_linesPanel->setSubtitle(m_check.status);
    m_difference->setText(m_check.difference);
    // Setting a style sheet makes Qt restyle the label, so it is done just when the balance flips
    // and not on each keystroke. The flag has to change first, because differenceColor() reads it.
    if (m_differenceBalanced != m_check.balanced) {
        m_differenceBalanced = m_check.balanced;
        m_difference->setStyleSheet(plainTextStyle(differenceColor()));
    }
    m_debitTotal->setText(m_money.plain(m_check.debitTotal));
    m_creditTotal->setText(m_money.plain(m_check.creditTotal));
    // An empty function takes the action away from the button, so post() cannot be started from it
    // while the check refuses the entry.
    m_post->setOnPressed(m_check.canPost ? std::function<void()>([this] { post(); }) : std::function<void()>());
    m_post->setBusy(m_busy);

    // The bar is filled again just when the key changes, so edits that leave the suggestions as
    // they were do not rebuild it.
    if (m_check.suggestionKey != m_barKey) {
        m_barKey = m_check.suggestionKey;
        m_bar->setSuggestions(m_check.suggestions);
    }
    // Dismissing stores the key of the suggestions on show. The bar stays hidden while the key is
    // the same, and other suggestions bring it back. Before the first dismissal m_dismissed is
    // empty and equals no key.
    m_bar->setVisible(!m_check.suggestions.empty() && m_check.suggestionKey != m_dismissed);
}

QColor ManualJournalScreen::differenceColor() const
{
    return AcToneColors::of(m_differenceBalanced ? AcTone::positive : AcTone::warning).color;
}

void ManualJournalScreen::autoBalance(JournalLineRow *row, bool credit)
{
    // Focus can still arrive from a row that has left the list, and a row with content of its own
    // must not be overwritten.
    if (std::find(m_lines.begin(), m_lines.end(), row) == m_lines.end() || !row->isBlank())
        return;
    std::vector<JournalDraftLine> drafts;
    for (const JournalLineRow *line : m_lines)
        drafts.push_back(line->draft());
    const qint64 difference = journalDifference(drafts, m_money);
    // A difference of 4000 puts 4000 into a credit cell; for a debit cell it gives -4000, so that
    // cell stays empty. A difference of -4000 works the other way round, and 0 fills neither side.
    const qint64 amount = credit ? difference : -difference;
    if (amount <= 0)
        return;
    QLineEdit *cell = credit ? row->credit() : row->debit();
    cell->setText(m_money.editable(amount));
    row->setAutoFilled(cell);
    JournalLineRow::selectAllLater(cell);
}

void ManualJournalScreen::applySuggestion(int index)
{
    if (index < 0 || std::size_t(index) >= m_check.suggestions.size())
        return;
    // Positions refer to the lines as they stood when the suggestions were made.
    const JournalSuggestion suggestion = m_check.suggestions[std::size_t(index)];
    // The suggestion and the row list are both copies. A render() set off along the way would
    // replace m_check, and each removal shifts m_lines: with positions 1 and 2 to remove, the
    // second row stands at index 1 after the first is gone, but is still at 2 in this copy.
    const std::vector<JournalLineRow *> before = m_lines;
    for (const auto &[position, amounts] : suggestion.setLines)
        if (std::size_t(position) < before.size())
            before[std::size_t(position)]->setAmounts(manualAmountText(m_money, amounts.first),
                                                      manualAmountText(m_money, amounts.second));
    // Positions past the end are skipped, and so are negative ones, which become very large as
    // std::size_t. Each position may be listed once only, since its row has to be in m_lines still
    // when it is erased.
    for (const int position : suggestion.removeLines) {
        if (std::size_t(position) >= before.size())
            continue;
        JournalLineRow *row = before[std::size_t(position)];
        m_lines.erase(std::find(m_lines.begin(), m_lines.end(), row));
        dropLine(row);
    }
    // New rows come after the removals and go to the end, so they cannot disturb the positions
    // used above. The single render() afterwards checks the finished set of lines.
    for (const auto &[debit, credit] : suggestion.addLines)
        makeLine()->setAmounts(manualAmountText(m_money, debit), manualAmountText(m_money, credit));
    render();
}

void ManualJournalScreen::hideSuggestions()
{
    m_dismissed = m_check.suggestionKey;
    render();
}

void ManualJournalScreen::post()
{
    std::vector<JournalLineDraft> drafts;
    for (const JournalLineRow *row : m_lines) {
        // An empty or unreadable amount counts as 0, and a row with 0 on both sides is not sent,
        // so spare blank rows do no harm.
        const qint64 debit = m_money.parse(row->debit()->text()).value_or(0);
        const qint64 credit = m_money.parse(row->credit()->text()).value_or(0);
        if (debit == 0 && credit == 0)
            continue;
        // Leaving here comes before m_busy is set, so nothing has been sent and the form stays as
        // it was.
        if (!row->accountId()) {
            showAcToast(this, kChooseEveryAccount, true);
            return;
        }
        const QString description = row->description()->text().trimmed();
        drafts.push_back({.accountId = *row->accountId(),
                          .debit = debit,
                          .credit = credit,
                          .description = description.isEmpty() ? std::nullopt : std::optional(description),
                          .contactId = row->contactId(),
                          .projectId = row->projectId(),
                          .taxCodeId = row->taxCodeId(),
                          .tax = row->tax(),
                          .taxDirection = row->taxDirection()});
    }
    // The flag is set before send() is called, because a QCoro task starts running at once and
    // clears the flag when it ends.
    m_busy = true;
    render();
    tk::launch(this, send(std::move(drafts)));
}

// The drafts are taken by value, so they live in the coroutine's frame after post() has returned.
QCoro::Task<> ManualJournalScreen::send(std::vector<JournalLineDraft> drafts)
{
    QCoro::Task<> action = postManualJournal(m_ref, {.date = m_date,
                                                     .lines = std::move(drafts),
                                                     .memo = m_narration->text(),
                                                     .amends = m_params.amends ? std::optional(m_params.amends->id) : std::nullopt});
    const QString success = m_params.amends ? m_params.amends->number + QStringLiteral(" replaced with the corrected entry")
                                            : QStringLiteral("Journal posted");
    QCoro::Task<bool> guarded = runGuarded(this, std::move(action), success);
    const bool posted = co_await tk::guarded(this, std::move(guarded));
    // The busy state ends on failure too, so the lines stay on the page and can be posted again;
    // only success closes it.
    m_busy = false;
    render();
    if (posted)
        close();
}

void ManualJournalScreen::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this); navigator && navigator->canPop())
        navigator->popIfTop(this);
}

void ManualJournalScreen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::groupedCanvas());
}

} // namespace oz::accounting

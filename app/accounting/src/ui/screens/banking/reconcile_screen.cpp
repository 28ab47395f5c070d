/*
 * Builds the bank reconciliation page and keeps it in step with its providers and the user's
 * input. Each input, whether a tick, a closing balance, a new date or a provider answer, updates
 * the member fields first and then ends in render(), which redraws the figures, table, buttons and
 * history line from those fields. draft() gathers the same fields into one value that serves the
 * difference, the refusal check and the finish call, so the three work from the same numbers.
 * follow() ties the page to the lines of one date, and showLines() takes in their answers.
 * Finishing and undoing run as coroutines guarded by m_busy and m_undoing.
 */
#include "accounting/src/ui/screens/banking/reconcile_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_confirm.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/run_guarded.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kReconcilePanelWidth = 280;

// A zero amount gives a blank cell, so each line fills only the column it belongs to: debit 2500
// with credit 0 shows under Money in and leaves Money out empty.
AcCell reconcileAmount(const Money &money, qint64 minor)
{
    return minor == 0 ? AcCell{.kind = AcCellKind::text} : AcCell::muted(money.plain(minor)).inTone(AcTone::neutral);
}

// Only a count of exactly 1 takes the singular: 0 gives "0 transactions ticked", 1 gives "1
// transaction ticked".
QString reconcileTickedNote(qsizetype count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" transaction") : QStringLiteral(" transactions")) +
           QStringLiteral(" ticked");
}

} // namespace

// The widgets are made first, then the lookups and watches, because the callbacks write to those
// widgets. The last two calls build the header, with its finish button, and start following the
// lines of today's date.
ReconcileScreen::ReconcileScreen(tk::Ref ref, QString accountId, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_accountId(std::move(accountId)), m_money(m_ref.read(moneyProvider)),
      m_statementDate(today())
{
    setObjectName(QStringLiteral("reconcileScreen"));
    // A new date starts a load; an empty choice keeps the date.
    auto *date = new AcDateField({.label = QStringLiteral("Statement date"),
                                  .value = m_statementDate,
                                  .onChanged = [this](std::optional<QDate> day) {
                                      if (day)
                                          setStatementDate(*day);
                                  }});
    date->setObjectName(QStringLiteral("reconcileDate"));
    auto *closing = m_closingField = new AcMoneyField({.label = QStringLiteral("Statement closing balance"),
                                      .allowNegative = true,
                                      .onChanged = [this](const QString &text) { setClosingBalance(text); }},
                                     m_money);
    closing->setObjectName(QStringLiteral("reconcileClosing"));
    auto *statement = new QWidget;
    auto *statementColumn = new QVBoxLayout(statement);
    statementColumn->setContentsMargins(0, 0, 0, 0);
    statementColumn->setSpacing(space::k12);
    statementColumn->addWidget(date);
    statementColumn->addWidget(closing);
    auto *panel = new AcPanel({.title = QStringLiteral("Bank statement"), .child = statement});
    m_figures = new AcKpiStrip;
    m_figures->setObjectName(QStringLiteral("reconcileFigures"));

    std::vector<AcColumn<UnreconciledLine>> columns{
        {.label = QString(), .flex = 1, .width = 44,
         .cell = [this](const UnreconciledLine &line) {
             // The tick is looked up in m_ticked and is not part of the row, which is why render()
             // has to repaint the table after a toggle.
             const bool ticked = m_ticked.contains(line.first.id);
             return AcCell::iconButton(ticked ? AcIcon::checkCircle : AcIcon::radioOff, QString()).inTone(ticked ? AcTone::info : AcTone::neutral);
         }},
        {.label = QStringLiteral("Date"), .flex = 2, .cell = [](const UnreconciledLine &line) { return AcCell::text(formatDay(line.second.date.date())); }},
        {.label = QStringLiteral("Description"), .flex = 6, .cell = [](const UnreconciledLine &line) { return AcCell::text(line.second.memo); }},
        {.label = QStringLiteral("Money in"), .flex = 2, .numeric = true,
         .cell = [this](const UnreconciledLine &line) { return reconcileAmount(m_money, line.first.debitMinor); }},
        {.label = QStringLiteral("Money out"), .flex = 2, .numeric = true,
         .cell = [this](const UnreconciledLine &line) { return reconcileAmount(m_money, line.first.creditMinor); }},
    };
    // Rows are keyed by the id of the line's first part, the same id that toggle() stores in
    // m_ticked.
    m_table = new AcTable<UnreconciledLine>(
        std::move(columns),
        {.onTap = [this](const UnreconciledLine &line) { toggle(line.first.id); },
         .empty = acEmptyState(AcIcon::checkCircle, QStringLiteral("Everything up to this date is reconciled")),
         .noun = QStringLiteral("record"),
         .key = [](const UnreconciledLine &line) { return line.first.id; }});
    m_table->setObjectName(QStringLiteral("reconcileTable"));
    m_retry = acButton(QStringLiteral("Try again"), ButtonRole::secondary, [this] { reload(); });
    m_retry->setObjectName(QStringLiteral("reconcileRetry"));
    // The table sits in one lasting widget that the body's builder hands back on each render, so a
    // refresh reuses the table instead of building another.
    m_content = new QWidget;
    auto *contentColumn = new QVBoxLayout(m_content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->addWidget(m_table, 1);
    m_body = new AcAsync;

    m_history = acLabel(QStringLiteral("reconcileHistory"), QString(), &AcText::muted);
    m_undo = acButton(QStringLiteral("Undo last"), ButtonRole::ghost, [this] { undoLast(); });
    m_undo->setObjectName(QStringLiteral("reconcileUndo"));
    m_historyRow = new QWidget;
    auto *historyLine = new QHBoxLayout(m_historyRow);
    historyLine->setContentsMargins(0, 0, 0, 0);
    historyLine->addWidget(m_history);
    historyLine->addWidget(m_undo);
    historyLine->addStretch(1);

    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setSpacing(space::k16);
    // An empty slot holds the header's place at the top, since renderHeader() replaces the header
    // whenever the account name changes.
    m_headerSlot = new QVBoxLayout;
    m_headerSlot->setContentsMargins(0, 0, 0, 0);
    column->addLayout(m_headerSlot);
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k16);
    top->addWidget(panel, 0, Qt::AlignTop);
    top->addWidget(m_figures, 1, Qt::AlignTop);
    // A phone stacks the statement over the figures.
    new AcPhoneWatch(this, [this, column, top, panel](bool phone) {
        column->setContentsMargins(acPagePaddingOf(this));
        top->setDirection(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        panel->setFixedWidth(phone ? QWIDGETSIZE_MAX : kReconcilePanelWidth);
        // setFixedWidth sets the minimum as well as the maximum. On a phone that would demand a
        // width of QWIDGETSIZE_MAX, so the minimum is dropped to 0 and the panel can shrink to the
        // screen.
        if (phone)
            panel->setMinimumWidth(0);
    });
    column->addLayout(top);
    auto *retryLine = new QHBoxLayout;
    retryLine->addWidget(m_retry);
    retryLine->addStretch(1);
    column->addLayout(retryLine);
    column->addWidget(acFill(m_body), 1);
    column->addWidget(m_historyRow);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(acScrollOnPhone(page));

    // Must exist before renderHeader() runs below, as that reads the account map through
    // m_lookups. Later lookup changes come back through the same callback, so a renamed account
    // reaches the header.
    m_lookups = std::make_unique<Lookups>(m_ref, this, [this] { renderHeader(); });
    // The closing balance is kept as text and parsed again in draft(), so new money settings apply
    // to what was already typed.
    m_ref.watch(moneyProvider, this, [this, closing](const Money &money) {
        m_money = money;
        closing->setMoney(money);
        render();
    });
    // A history without a value, still loading or failed, counts as empty; render() then hides the
    // undo row.
    m_ref.watch(reconciliationsProvider(m_accountId), this, [this](const tk::AsyncValue<std::vector<Reconciliation>> &history) {
        m_reconciliations = history.value() ? *history.value() : std::vector<Reconciliation>{};
        render();
    });
    renderHeader();
    follow();
}

// Defined here because the header only forward-declares Lookups, and unique_ptr needs the complete
// type to delete it.
ReconcileScreen::~ReconcileScreen() = default;

void ReconcileScreen::setStatementDate(QDate date)
{
    m_statementDate = date;
    follow();
}

// Serves both the field's own change callback and outside callers. The text is written to the
// field only when it differs, so typing is not pushed back into the field it came from.
void ReconcileScreen::setClosingBalance(const QString &text)
{
    m_closingText = text;
    if (m_closingField && m_closingField->text() != text)
        m_closingField->setText(text);
    render();
}

// removeOne() reports whether the id was there, so an id not yet ticked is added and a ticked one
// is taken out. An id is therefore held at most once.
void ReconcileScreen::toggle(const QString &lineId)
{
    if (!m_ticked.removeOne(lineId))
        m_ticked.append(lineId);
    render();
}

// Asks again with the same account and date that follow() watches, so the answer arrives through
// showLines().
void ReconcileScreen::reload()
{
    (void)m_ref.refresh(reconcileLinesProvider({.accountId = m_accountId, .statementDate = m_statementDate}));
}

// Points the page at the account and m_statementDate as they are now, so the date must be stored
// before this is called.
void ReconcileScreen::follow()
{
    // The date left is let go: a reply for it would offer lines past the date shown.
    m_linesFollowed.close();
    m_linesFollowed = m_ref.watch(reconcileLinesProvider({.accountId = m_accountId, .statementDate = m_statementDate}), this,
                                  [this](const tk::AsyncValue<ReconcileLines> &answer) { showLines(answer); });
}

// Money in counts as positive and money out as negative, in minor units: a ticked debit of 50000
// and a ticked credit of 12000 give 38000. The sum walks the lines, so an id without a line adds
// nothing.
qint64 ReconcileScreen::tickedSum() const
{
    qint64 sum = 0;
    for (const UnreconciledLine &line : m_lines)
        if (m_ticked.contains(line.first.id))
            sum += line.first.debitMinor - line.first.creditMinor;
    return sum;
}

// Carries on from the balance of earlier reconciliations: 100000 already reconciled plus ticks
// worth 38000 gives 138000, the figure to hold against the statement's closing balance.
qint64 ReconcileScreen::clearedBalance() const
{
    return m_reconciled + tickedSum();
}

// Built afresh on each call and never stored, so it reflects the current ticks, date and text. A
// closing text that does not parse goes in as no balance.
ReconcileDraft ReconcileScreen::draft() const
{
    return {.accountId = m_accountId,
            .statementDate = m_statementDate,
            .statementBalanceMinor = m_money.parse(m_closingText),
            .reconciledMinor = m_reconciled,
            .tickedLineIds = m_ticked,
            .tickedMinor = tickedSum()};
}

std::optional<qint64> ReconcileScreen::difference() const
{
    return reconcileDifference(draft());
}

// Sorts an answer into three cases. A settled error keeps the old lines, a settled value replaces
// them, and a loading answer changes only m_answer, so the previous lines stay in view while
// finishing is held back.
void ReconcileScreen::showLines(const tk::AsyncValue<ReconcileLines> &answer)
{
    // Stored in each case, because isLoading() reads it and both finish() and render() depend on
    // that.
    m_answer = answer;
    if (answer.hasError() && !answer.isLoading()) {
        // Lines shown once stay, under the failure; without any the page says so.
        m_loaded = m_loaded.hasValue() ? m_loaded.failed(answer.error()) : tk::AsyncValue<bool>::error(answer.error());
    } else if (const ReconcileLines *shown = answer.isLoading() ? nullptr : answer.value()) {
        m_lines = shown->lines;
        m_reconciled = shown->reconciledMinor;
        // Ticks survive a refresh or a change of date only where their line is still offered. With
        // A and B ticked and new lines B and C, only B stays ticked, so the draft never sends an
        // id that the user cannot see.
        m_ticked.removeIf([this](const QString &id) {
            return std::ranges::none_of(m_lines, [&id](const UnreconciledLine &line) { return line.first.id == id; });
        });
        m_loaded = tk::AsyncValue<bool>::data(true);
    }
    render();
}

// Repeats the conditions render() puts on the button, since this is public and can be called
// without it.
void ReconcileScreen::finish()
{
    if (!m_busy && !isLoading() && !reconcileRefusal(draft()))
        tk::launch(this, sendFinish());
}

QCoro::Task<> ReconcileScreen::sendFinish()
{
    m_busy = true;
    render();
    // The draft is taken before the wait, so ticks changed while the call runs do not alter what
    // was sent.
    QCoro::Task<std::optional<QString>> call = runGuarded(this, finishReconciliation(m_ref, draft()), QStringLiteral("Reconciliation complete"));
    const std::optional<QString> done = co_await tk::guarded(this, std::move(call));
    m_busy = false;
    render();
    // Without a result the page stays open with its ticks and closing balance, ready for another
    // try.
    if (done)
        if (tk::Navigator *navigator = tk::Navigator::of(this); navigator && navigator->canPop())
            navigator->popIfTop(this);
}

void ReconcileScreen::undoLast()
{
    if (!m_undoing && !m_reconciliations.empty())
        tk::launch(this, sendUndo());
}

QCoro::Task<> ReconcileScreen::sendUndo()
{
    // Copied rather than referenced: the history watch may replace m_reconciliations while the
    // question is open, and the id must remain that of the entry the user was asked about.
    const QString id = m_reconciliations.front().id;
    // Set before the question is shown, so a second press cannot open another one.
    m_undoing = true;
    render();
    const bool sure = co_await tk::guarded(this, confirmAc(this, {.title = QStringLiteral("Undo reconciliation?"),
                                                                  .message = QStringLiteral("The transactions it cleared will be unticked."),
                                                                  .confirmLabel = QStringLiteral("Undo"),
                                                                  .destructive = true}));
    if (!sure) {
        m_undoing = false;
        render();
        co_return;
    }
    (void)co_await tk::guarded(this, runGuarded(this, undoReconciliation(m_ref, id), QStringLiteral("Reconciliation undone")));
    // The outcome of the call is dropped, so the lines are asked for again whether the undo
    // succeeded or not.
    m_undoing = false;
    reload();
}

// Rebuilds the header only when the account name differs from the one shown. "Account" stands in
// until the lookup knows the id.
void ReconcileScreen::renderHeader()
{
    const QHash<QString, Account> accounts = m_lookups->accountMap();
    const auto found = accounts.constFind(m_accountId);
    const QString name = found == accounts.constEnd() ? QStringLiteral("Account") : found->name;
    if (m_header && name == m_shownName)
        return;
    m_shownName = name;
    // The header owns its actions: a new header brings a new finish button.
    delete m_header;
    // Deleting the old header leaves m_finish pointing at a deleted button until this assignment,
    // so nothing that renders may come between the two.
    m_finish = acButton(QStringLiteral("Finish reconciliation"), ButtonRole::primary);
    m_finish->setKitIcon(acKitIcon(AcIcon::check));
    m_finish->setObjectName(QStringLiteral("reconcileFinish"));
    m_header = new AcPageHeader({.title = QStringLiteral("Bank reconciliation"),
                                 .subtitle = QStringLiteral("Tick the transactions that appear on your bank statement"),
                                 .actions = {m_finish},
                                 .crumbs = {name}});
    m_headerSlot->addWidget(m_header);
    // The new button has no handler and no busy state yet; render() supplies both.
    render();
}

// Safe to call at any time after the header exists, as it derives everything from the fields and
// changes none of them. Before that there is no finish button to update, so it returns.
void ReconcileScreen::render()
{
    if (!m_table || !m_finish)
        return;
    const std::optional<qint64> gap = difference();
    AcKpi previous{.label = QStringLiteral("Previously reconciled"), .value = m_money.format(m_reconciled),
                   .note = QStringLiteral("Cleared in earlier statements")};
    AcKpi cleared{.label = QStringLiteral("Cleared balance"), .value = m_money.format(clearedBalance()), .note = reconcileTickedNote(m_ticked.size())};
    // An unreadable closing balance gives no gap, shown as a dash. An empty optional never equals
    // 0, so it also takes the warning tone; only a gap of exactly 0 turns positive.
    AcKpi difference{.label = QStringLiteral("Difference"), .value = gap ? m_money.format(*gap) : QStringLiteral("–"),
                     .note = reconcileRefusal(draft()).value_or(QStringLiteral("Ready to finish")),
                     .tone = gap == 0 ? AcTone::positive : AcTone::warning};
    m_figures->setItems({std::move(previous), std::move(cleared), std::move(difference)});

    m_finish->setBusy(m_busy);
    // Only the newest date's lines may be finished.
    const bool canFinish = !reconcileRefusal(draft()) && !isLoading();
    // An empty function takes the handler away while finishing is not allowed. It is set on each
    // render because both the draft and the button itself can change.
    m_finish->setOnPressed(canFinish ? std::function<void()>([this] { finish(); }) : std::function<void()>());
    m_undo->setBusy(m_undoing);
    m_retry->setVisible(m_loaded.hasError());

    m_table->setRows(m_lines);
    // A toggle changes m_ticked but not the rows, so the viewport is told to repaint the tick
    // icons.
    m_table->body()->viewport()->update();
    m_body->render(m_loaded, [this](const bool &) { return m_content; });

    // The first entry is taken as the latest, the same one undoLast() acts on, so the text names
    // what the button would undo.
    m_historyRow->setVisible(!m_reconciliations.empty());
    if (!m_reconciliations.empty()) {
        const Reconciliation &latest = m_reconciliations.front();
        m_history->setText(QStringLiteral("Last reconciled to ") + formatDay(latest.statementDate.date()) + QStringLiteral(" at ") +
                           m_money.format(latest.statementBalanceMinor));
    }
}

} // namespace oz::accounting

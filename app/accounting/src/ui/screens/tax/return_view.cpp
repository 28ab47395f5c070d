/*
 * Turns the watched return of one tax period into a scrolling column of panels. The provider's
 * values arrive in render, which stores them; rebuild then derives the headline figures through
 * figuresOf and hands them to the async view together with the function that builds the content.
 * Showing or hiding the postings, new settings and a new filed state go through rebuild as well
 * and work from the stored value, so they need no new watch. Each build empties the column and
 * makes its widgets anew, so a choice that must outlast a build lives in a member of the view, not
 * in a widget.
 */
#include "accounting/src/ui/screens/tax/return_view.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/export_csv.h"
#include "accounting/src/ui/screens/tax/boxes_table.h"
#include "accounting/src/ui/screens/tax/file_dialog.h"
#include "accounting/src/ui/screens/tax/pay_return_dialog.h"
#include "accounting/src/ui/screens/tax/return_rules.h"
#include "accounting/src/ui/screens/tax/tax_transactions_csv.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/launch.h>

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The figures of the period, or the failure to read a filed return's boxes in place of them.
tk::AsyncValue<ReturnFigures> figuresOf(const tk::AsyncValue<TaxReturnView> &value, const TaxPeriod &period)
{
    // Without a value there is nothing to compute from, so the error or the loading state is
    // passed on alone. Below this point a value is at hand, though it may be an earlier one kept
    // through a reload or a failed refresh.
    if (!value.value())
        return value.hasError() ? tk::AsyncValue<ReturnFigures>::error(value.error()) : tk::AsyncValue<ReturnFigures>::loading();
    tk::AsyncValue<ReturnFigures> figures = tk::AsyncValue<ReturnFigures>::loading();
    // An exception here would otherwise escape into whatever called rebuild, be it a delivery, a
    // button press or setPeriod. Caught, it becomes an error that the async view can show.
    try {
        figures = tk::AsyncValue<ReturnFigures>::data(returnFigures(period, value.value()->result));
    } catch (...) {
        return tk::AsyncValue<ReturnFigures>::error(std::current_exception());
    }
    // The figures were wrapped as plain data, which loses the state of their source, so it is put
    // back: a value that is being fetched again gives reloading figures, and a value whose refresh
    // failed gives figures that carry the error.
    if (value.isLoading())
        return figures.reloading();
    if (value.hasError())
        return figures.failed(value.error());
    return figures;
}

// Builds one cell of the strip, a small caption over its value. The place only numbers the object
// names, so place 2 gives returnFigureLabel_2 and returnFigureValue_2; where the cell stands
// follows from its position in the vector given to the strip, and the two must be kept in step by
// the caller.
QWidget *returnFigure(int place, const QString &label, const QString &value, bool strong)
{
    auto *cell = new QWidget;
    auto *column = new QVBoxLayout(cell);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    QLabel *caption = acLabel(QStringLiteral("returnFigureLabel_%1").arg(place), label.toUpper(), &AcText::eyebrow);
    QLabel *figure = acLabel(QStringLiteral("returnFigureValue_%1").arg(place), value, [strong] {
        return strong ? AcTextStyle{acFont(16, QFont::DemiBold), AcColors::blue()}
                      : AcTextStyle{acFont(13.5, QFont::DemiBold), AcColors::ink()};
    });
    // A figure wider than its quarter of a phone is cut rather than widening the page.
    for (QLabel *text : {caption, figure}) {
        text->setMinimumWidth(0);
        text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        column->addWidget(text);
    }
    return cell;
}

// The tinted band under the return's header that holds its four headline figures: side by
// side, or two by two on a phone.
class ReturnFigureStrip final : public QWidget
{
public:
    explicit ReturnFigureStrip(std::vector<QWidget *> cells) : m_cells(std::move(cells)), m_grid(new QGridLayout(this))
    {
        setObjectName(QStringLiteral("returnFigures"));
        m_grid->setContentsMargins(16, 12, 16, 12);
        m_grid->setHorizontalSpacing(space::k12);
        m_grid->setVerticalSpacing(space::k12);
        // The constructor puts no cell into the grid itself; that happens in arrange, which this
        // watch calls with whether the layout is a phone's. The grid has to exist before the watch
        // is made.
        m_watch = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath band;
        band.addRoundedRect(QRectF(rect()), 6, 6);
        painter.fillPath(band, AcColors::slate50());
    }

private:
    // Runs for the first layout and again for a change between phone and wide. Adding a widget
    // that already sits in the grid moves it to its new cell, so nothing has to be taken out
    // first.
    void arrange(bool phone)
    {
        const int across = phone ? 2 : int(m_cells.size());
        m_grid->setContentsMargins(phone ? QMargins(12, 10, 12, 10) : QMargins(16, 12, 16, 12));
        // Cells fill row by row. With four cells on a phone, place 3 goes to row 3 / 2 = 1, column
        // 3 % 2 = 1; on a wide screen across is 4 and the same cell goes to row 0, column 3.
        for (int place = 0; place < int(m_cells.size()); ++place)
            m_grid->addWidget(m_cells[std::size_t(place)], place / across, place % across);
        // Goes over as many columns as there are cells, not just those in use: after a change from
        // four across to two, columns 2 and 3 would otherwise keep their stretch of 1 and go on
        // claiming width while empty.
        for (int column = 0; column < int(m_cells.size()); ++column)
            m_grid->setColumnStretch(column, column < across ? 1 : 0);
    }

    std::vector<QWidget *> m_cells;
    QGridLayout *m_grid;
    AcPhoneWatch *m_watch;
};

// The sort keys are the raw values, not the shown text, so dates order by day and amounts by size
// however they are formatted. The side sorts by its enum value, and the narration has no sort key.
// The cell functions capture money by copy because they outlive this call and its reference
// parameter.
std::vector<AcColumn<TaxTransaction>> transactionColumns(const Money &money, const QString &taxName)
{
    return {
        {.label = QStringLiteral("Date"),
         .cell = [](const TaxTransaction &t) { return AcCell::text(formatDay(t.date)); },
         .sortKey = [](const TaxTransaction &t) -> AcSortKey { return qint64(dayKey(t.date)); }},
        {.label = QStringLiteral("Entry"),
         .cell = [](const TaxTransaction &t) { return AcCell::muted(t.number); },
         .sortKey = [](const TaxTransaction &t) -> AcSortKey { return t.number; }},
        {.label = QStringLiteral("Narration"), .flex = 5, .cell = [](const TaxTransaction &t) { return AcCell::text(t.memo); }},
        {.label = QStringLiteral("Code"),
         .flex = 1,
         .cell = [](const TaxTransaction &t) { return AcCell::text(t.taxCode); },
         .sortKey = [](const TaxTransaction &t) -> AcSortKey { return t.taxCode; }},
        {.label = QStringLiteral("Side"),
         .cell = [](const TaxTransaction &t) {
             return AcCell::muted(t.direction == TaxDirection::sales ? QStringLiteral("Sales") : QStringLiteral("Purchases"));
         },
         .sortKey = [](const TaxTransaction &t) -> AcSortKey { return qint64(t.direction); }},
        {.label = QStringLiteral("Net"),
         .numeric = true,
         .cell = [money](const TaxTransaction &t) { return AcCell::amount(money, t.net); },
         .sortKey = [](const TaxTransaction &t) -> AcSortKey { return t.net; }},
        {.label = taxName,
         .numeric = true,
         .cell = [money](const TaxTransaction &t) { return AcCell::amount(money, t.tax); },
         .sortKey = [](const TaxTransaction &t) -> AcSortKey { return t.tax; }},
    };
}

// A panel caps its height at its hint, which counts its subtitle on one line; in this column it
// takes the height its width asks for, so a subtitle wrapped on a phone does not make its body
// scroll.
void keepWrappedHeaderRoom(AcPanel *panel)
{
    panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

} // namespace

ReturnView::ReturnView(tk::Ref ref, TaxPeriod period, BookSettings settings, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_period(std::move(period)), m_settings(std::move(settings)), m_async(new AcAsync)
{
    setObjectName(QStringLiteral("returnView"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_async);
    // No watch is active yet, so this call takes the branch that opens one although the period
    // equals the member it is compared with.
    setPeriod(m_period, m_settings);
}

void ReturnView::setPeriod(TaxPeriod period, BookSettings settings)
{
    // Must be worked out before m_period is overwritten below. Only the span selects the provider,
    // so a period with the same span but a new filed state, or new settings, keeps the running
    // watch and redraws from the stored value.
    const bool otherSpan = !m_watch.isActive() || period.span != m_period.span;
    m_period = std::move(period);
    m_settings = std::move(settings);
    if (!otherSpan) {
        rebuild();
        return;
    }
    m_watch.close();
    // The former period's value is dropped before the new watch opens, so that no rebuild in
    // between can put its figures under the new period's title.
    m_value = tk::AsyncValue<TaxReturnView>::loading();
    m_watch = m_ref.watch(taxReturnProvider(m_period.span), this, [this](const tk::AsyncValue<TaxReturnView> &value) { render(value); });
}

// Keeps the value as well as drawing it, since the toggle, the export and setPeriod read it later
// without a new delivery.
void ReturnView::render(const tk::AsyncValue<TaxReturnView> &value)
{
    m_value = value;
    rebuild();
}

void ReturnView::rebuild()
{
    // The builder has to call clearContent first, because m_column may not exist until then.
    // Reading m_value.value() inside it relies on figuresOf yielding figures only when m_value
    // holds a value.
    m_async->render(figuresOf(m_value, m_period), [this](const ReturnFigures &figures) {
        clearContent();
        m_column->addWidget(returnPanel(figures));
        m_column->addSpacing(space::k10);
        auto *notice = new AcBanner(QStringLiteral("Prepared from the tax codes on your posted transactions. Check the figures with "
                                                   "your tax adviser before submitting – this module does not submit returns to the "
                                                   "tax authority."),
                                    AcTone::info);
        notice->setObjectName(QStringLiteral("returnNotice"));
        m_column->addWidget(notice);
        m_column->addSpacing(space::k12);
        m_column->addWidget(transactionsPanel(m_value.value()->transactions));
        m_column->addStretch(1);
        return static_cast<QWidget *>(m_scroll.data());
    });
}

// The check on m_scroll also stands for m_column. The scroll area is held by a QPointer, which
// turns null when the widget is deleted, while m_column is a plain pointer into that frame's body
// and would be left dangling; it is therefore used only once the frame is known to exist or has
// just been made.
void ReturnView::clearContent()
{
    // The frame is the async view's: a failure shown alone deletes it, so it is made again.
    if (!m_scroll) {
        auto *body = new QWidget;
        body->setObjectName(QStringLiteral("returnBody"));
        m_column = new QVBoxLayout(body);
        m_column->setContentsMargins(0, 0, 0, 0);
        m_column->setSpacing(0);
        m_scroll = new FitScroll(body);
        m_scroll->setObjectName(QStringLiteral("returnScroll"));
        return;
    }
    // The pressed button may be among the old views: they go on the next turn.
    while (QLayoutItem *item = m_column->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Leaving the parent hides the old widget at once, so it does not show among the new
            // panels until its deletion comes round.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // takeAt hands the layout item to the caller, and deleting it leaves the widget alone. The
        // spacings and the closing stretch are items without a widget, so for them this is all
        // there is to free.
        delete item;
    }
}

QWidget *ReturnView::returnPanel(const ReturnFigures &figures)
{
    const TaxRegime &regime = m_settings.regime();
    const Money money = m_settings.money();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    // The sign moves into the caption: a net of -250 reads "Net refundable" with 250, a net of 250
    // reads "Net payable" with 250. Zero counts as payable.
    const bool refund = figures.net < 0;
    column->addWidget(new ReturnFigureStrip({
        returnFigure(0, QStringLiteral("Output tax"), money.format(figures.outputTax), false),
        returnFigure(1, QStringLiteral("Input tax"), money.format(figures.inputTax), false),
        returnFigure(2, refund ? QStringLiteral("Net refundable") : QStringLiteral("Net payable"),
                     money.format(refund ? -figures.net : figures.net), true),
        returnFigure(3, QStringLiteral("Status"), label(m_period.status()), false),
    }));
    // Set only when there is a differing net to report; the amount in the banner is that new net,
    // while the strip above shows figures.net.
    if (figures.changedNet) {
        auto *changed = new AcBanner(QStringLiteral("Posted figures for this period no longer match the filed return (now ") +
                                         money.format(*figures.changedNet) +
                                         QStringLiteral("). Someone changed the lock date and posted into a filed period – you may "
                                                        "need a voluntary disclosure or a correction on your next return."),
                                     AcTone::negative);
        changed->setObjectName(QStringLiteral("returnChangedBanner"));
        column->addWidget(changed);
    }
    column->addWidget(new BoxesTable(figures.lines, money, regime.taxName));

    std::vector<QWidget *> actions;
    if (QWidget *action = actionButton())
        actions.push_back(action);
    auto *panel = new AcPanel({.title = returnFormTitle(regime) + QStringLiteral(" · ") + formatPeriod(m_period.span),
                               .subtitle = returnSubtitle(m_period, regime.authority),
                               .actions = std::move(actions),
                               .child = body});
    panel->setObjectName(QStringLiteral("returnPanel"));
    keepWrappedHeaderRoom(panel);
    return panel;
}

// Returns null when the period offers no action, and returnPanel then leaves the panel's action
// list empty. The press handlers read m_period when they run, not when the button is built.
QWidget *ReturnView::actionButton()
{
    RoleButton *button = nullptr;
    switch (returnAction(m_period)) {
    case ReturnAction::none:
        return nullptr;
    case ReturnAction::file:
        button = acButton(QStringLiteral("Mark as filed"), ButtonRole::primary, [this] { showFileDialog(this, m_period); });
        button->setKitIcon(acKitIcon(AcIcon::checkCircle));
        break;
    // Payment and refund open the same dialog and differ here only in the button's text. The
    // handler dereferences m_period.filed, so returnAction may give either of them only for a
    // period that has its filed return set.
    case ReturnAction::recordPayment:
    case ReturnAction::recordRefund:
        button = acButton(returnAction(m_period) == ReturnAction::recordPayment ? QStringLiteral("Record payment")
                                                                                     : QStringLiteral("Record refund"),
                              ButtonRole::primary, [this] { showPayReturnDialog(this, *m_period.filed); });
        button->setKitIcon(acKitIcon(AcIcon::wallet));
        break;
    }
    button->setObjectName(QStringLiteral("returnAction"));
    return button;
}

QWidget *ReturnView::transactionsPanel(const std::vector<TaxTransaction> &transactions)
{
    auto *exportButton = acButton(QStringLiteral("Export"), ButtonRole::secondary, [this] { exportTransactions(); });
    exportButton->setObjectName(QStringLiteral("returnExport"));
    exportButton->setKitIcon(acKitIcon(AcIcon::document));
    exportButton->setButtonSize(ButtonSize::small);
    // Text and icon are chosen once, for the state at build time. The press flips the member and
    // rebuilds, which replaces this whole panel, the pressed button included.
    auto *toggle = acButton(m_showTransactions ? QStringLiteral("Hide") : QStringLiteral("Show"), ButtonRole::secondary, [this] {
        m_showTransactions = !m_showTransactions;
        rebuild();
    });
    toggle->setObjectName(QStringLiteral("returnToggleTransactions"));
    toggle->setKitIcon(acKitIcon(m_showTransactions ? AcIcon::chevronRight : AcIcon::chevronDown));
    toggle->setButtonSize(ButtonSize::small);

    // Stays null while the postings are hidden: the panel is then given no child and no insets,
    // leaving its header with the count and the two buttons.
    QWidget *table = nullptr;
    if (m_showTransactions) {
        auto *rows = new AcTable<TaxTransaction>(transactionColumns(m_settings.money(), m_settings.regime().taxName),
                                                 {.shrinkWrap = true, .showCount = false, .noun = QStringLiteral("record")});
        rows->setObjectName(QStringLiteral("returnTransactions"));
        rows->setRows(transactions);
        // Beside the period list the view is narrower than the seven columns need: the table
        // keeps their least width and scrolls sideways rather than cutting dates and amounts.
        QScrollArea *sideways = acSidewaysScroll(rows, "returnTransactionsSideways");
        rows->setMinimumWidth(rows->minimumTableWidth());
        acKeepSidewaysBarClear(sideways);
        table = sideways;
    }
    auto *panel = new AcPanel({.title = QStringLiteral("Supporting transactions"),
                               .subtitle = QString::number(transactions.size()) + QStringLiteral(" taxed postings in the period"),
                               .actions = {exportButton, toggle},
                               .child = table,
                               .insets = table ? QMargins(16, 16, 16, 16) : QMargins()});
    panel->setObjectName(QStringLiteral("returnTransactionsPanel"));
    keepWrappedHeaderRoom(panel);
    return panel;
}

// Takes the postings from the stored value rather than from the table, so the export also works
// while they are hidden. Without a value the press does nothing.
void ReturnView::exportTransactions()
{
    if (const TaxReturnView *shown = m_value.value())
        tk::launch(this, exportCsv(this, taxTransactionsCsvName(m_period.span), taxTransactionsCsvRows(shown->transactions, m_settings.money())));
}

} // namespace oz::accounting

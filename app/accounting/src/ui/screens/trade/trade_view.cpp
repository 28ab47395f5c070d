/*
 * Gathers changes to the books into queued renders and supplies the layout pieces from which a
 * kind builds its body. Changes to settings, currency and lookups all end in scheduleRender(),
 * which calls the virtual render() from the event loop. Header actions enter through run(), which
 * records their name in m_running, and finish in runToEnd(), which removes it; both schedule a
 * render so that the buttons can be drawn from isRunning(). The first render is left to the
 * derived constructor.
 */
#include "accounting/src/ui/screens/trade/trade_view.h"

#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_side_column_row.h"
#include "accounting/src/ui/kit/ac_split.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace oz::accounting {

// The callbacks queue a render instead of calling render() directly: it is pure virtual here and
// may run only once the derived object is complete.
TradeView::TradeView(tk::Ref ref, QString id, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_id(std::move(id)), m_lookups(m_ref, this, [this] { scheduleRender(); }),
      m_async(new AcAsync(this))
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_async);
    new AcPhoneWatch(this, [this, column](bool) { column->setContentsMargins(acPagePaddingOf(this)); });
    m_ref.watch(settingsProvider, this, [this](const auto &) { scheduleRender(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { scheduleRender(); });
}

void TradeView::scheduleRender()
{
    // Three changes in one turn queue one timer; the second and third return here.
    if (m_renderQueued)
        return;
    m_renderQueued = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before render(), so that a change arriving while it draws queues another render
        // instead of being lost.
        m_renderQueued = false;
        render();
    });
}

// The caller does not own the result, and it is null until the settings have come. Fetch it again
// for each use instead of keeping it across a change of settings.
const BookSettings *TradeView::settings() const
{
    const auto &value = m_ref.read(settingsProvider);
    return value.value() ? &*value.value() : nullptr;
}

Money TradeView::money() const
{
    return m_ref.read(moneyProvider);
}

QString TradeView::taxName() const
{
    const BookSettings *books = settings();
    return books ? regimeById(books->regimeId).taxName : QStringLiteral("Tax");
}

QString TradeView::taxNumberLabel() const
{
    const BookSettings *books = settings();
    return books ? regimeById(books->regimeId).taxNumberLabel : QStringLiteral("Tax no.");
}

std::function<void()> TradeView::linkTo(AcLink link, std::optional<QString> id)
{
    // The closure owns its copy of the id, so it does not depend on the bundle the id was read
    // from. The QPointer turns a tap after the page is gone into nothing.
    return [alive = QPointer<TradeView>(this), link, id = std::move(id)] {
        if (alive && id)
            (void)openAcLink(alive, link, *id);
    };
}

void TradeView::replaceWith(QWidget *page)
{
    if (tk::Navigator *stack = tk::Navigator::of(this))
        (void)stack->pushReplacement(acPageRoute(page));
}

QString TradeView::subtitleOf(const QStringList &parts)
{
    // Empty parts are dropped before joining, so "A", "" and "B" give "A · B" without a doubled
    // dot.
    QStringList shown;
    for (const QString &part : parts)
        if (!part.isEmpty())
            shown << part;
    return shown.join(QStringLiteral(" · "));
}

QWidget *TradeView::pageBody(const std::vector<QWidget *> &top, QWidget *main, QWidget *facts, int factsWidth)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    for (QWidget *part : top)
        if (part)
            column->addWidget(part);
    auto *mainScroll = new FitScroll(main);
    mainScroll->setObjectName(QStringLiteral("mainScroll"));
    auto *factsScroll = new FitScroll(facts);
    factsScroll->setObjectName(QStringLiteral("factsScroll"));
    // The stretch of 1 gives this row the height left under the top parts, so the columns scroll
    // while the header and banners stay in place.
    column->addWidget(new AcSideColumnRow(mainScroll, factsScroll, factsWidth), 1);
    return body;
}

namespace {

// A null child still yields a holder, which keeps the other half of the split in its place. The
// stretch below holds a short child at the top.
QWidget *tradeTopAligned(QWidget *child)
{
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    if (child)
        column->addWidget(child);
    column->addStretch(1);
    return holder;
}

} // namespace

QWidget *TradeView::notesPanel(const QString &title, const std::vector<TradeNote> &notes)
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    for (const TradeNote &note : notes)
        if (note.text) {
            QLabel *text = acParagraph(note.name, QString(), note.style);
            // The format is set while the label is still empty, so Qt never gets to guess from the
            // text whether it is rich: a note holding "<b>" shows those characters.
            text->setTextFormat(Qt::PlainText);
            text->setText(*note.text);
            column->addWidget(text);
        }
    return new AcPanel({.title = title, .child = body});
}

QWidget *TradeView::linesAndTotals(QWidget *lines, QWidget *notes, qint64 subtotal, qint64 tax) const
{
    auto *totals = new OrderTotalsPanel({.subtotal = subtotal, .tax = tax, .taxLabel = taxName()}, money());
    auto *holder = new QWidget;
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    column->addWidget(lines);
    column->addWidget(new AcSplit(tradeTopAligned(notes), tradeTopAligned(totals)));
    column->addStretch(1);
    return holder;
}

void TradeView::run(const QString &action, QCoro::Task<bool> task, bool closeOnSuccess)
{
    // Actions are told apart by name alone: two different names may run together, while a name
    // already in the set returns here without launching.
    if (m_running.contains(action))
        return;
    // Must come before the launch: a task that finished at once would otherwise remove its name
    // first, and the later insert would leave the action marked as running.
    m_running.insert(action);
    scheduleRender();
    tk::launch(this, runToEnd(action, std::move(task), closeOnSuccess));
}

// The arguments are taken by value because the coroutine can outlive the call that started it.
QCoro::Task<> TradeView::runToEnd(QString action, QCoro::Task<bool> task, bool closeOnSuccess)
{
    const bool done = co_await tk::guarded(this, std::move(task));
    // Removed whether the task answered true or false, so that the action can be run again after a
    // false answer.
    m_running.remove(action);
    scheduleRender();
    if (done && closeOnSuccess)
        closePage();
}

void TradeView::closePage()
{
    if (tk::Navigator *stack = tk::Navigator::of(this))
        stack->popIfTop(this);
}

} // namespace oz::accounting

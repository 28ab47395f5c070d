#pragma once
// The frame of the read-only page of one trade document (an invoice or bill, a quote, a purchase
// order): it follows the document's live provider with the books' settings and currency and
// draws the page again, once a turn, whenever one of them or the books' lists change: the
// spinner while the document loads, the failure banner (and no header) when it failed, else the
// kind's body for it (TradeViewOf::bodyFor). The frame gives the kind the header buttons, the
// body's layout (the header and banners over the main column beside the facts), the lines'
// column with the notes beside the totals, runs a header action once at a time with its button
// busy meanwhile, and closes the page.
//
//   class QuoteViewScreen final : public TradeViewOf<QuoteBundle> { … QuoteViewScreen(…) : TradeViewOf(ref, id, quoteProvider, parent) { render(); } … };
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/screens/trade/trade_button.h"

#include <toolkit/state/family.h>
#include <toolkit/state/ref.h>
#include <toolkit/state/stream_provider.h>

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

class AcPageHeader;
struct BookSettings;

// One of a document's own texts on its page: its notes, its terms.
struct TradeNote {
    QString name;
    std::optional<QString> text;
    std::function<AcTextStyle()> style;
};

class TradeView : public QWidget
{
    Q_OBJECT
public:
    [[nodiscard]] const QString &documentId() const { return m_id; }
    // None while the document loads or failed to load.
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcAsync *body() const { return m_async; }

protected:
    TradeView(tk::Ref ref, QString id, QWidget *parent);

    virtual void render() = 0;
    // One render on the next turn, however many changes came meanwhile.
    void scheduleRender();

    [[nodiscard]] const tk::Ref &ref() const { return m_ref; }
    [[nodiscard]] const Lookups &lookups() const { return m_lookups; }
    [[nodiscard]] const BookSettings *settings() const;
    [[nodiscard]] Money money() const;
    // The books' tax name ("VAT"), "Tax" before the settings came; their label of a tax number
    // ("TRN"), "Tax no." before.
    [[nodiscard]] QString taxName() const;
    [[nodiscard]] QString taxNumberLabel() const;
    void setHeader(AcPageHeader *header) { m_header = header; }
    // What a fact's or a button's link does: opens record `id` of `link` (none: nothing) while
    // the page stands.
    [[nodiscard]] std::function<void()> linkTo(AcLink link, std::optional<QString> id);
    // `page` takes this page's place.
    void replaceWith(QWidget *page);

    // "Blue Ink Supplies · Ordered 29/11/2026": the parts that are not empty, joined by a dot.
    [[nodiscard]] static QString subtitleOf(const QStringList &parts);
    // The page's body: `top` (the header, a banner; null ones left out) over the kind's `main`
    // column beside its `facts`, `factsWidth` wide, each scrolling on its own; on a phone the
    // main column comes first.
    [[nodiscard]] static QWidget *pageBody(const std::vector<QWidget *> &top, QWidget *main, QWidget *facts, int factsWidth);
    // The document's texts under `title`, each wrapped and shown as typed (never read as markup),
    // 6 apart; those it lacks are left out.
    [[nodiscard]] static QWidget *notesPanel(const QString &title, const std::vector<TradeNote> &notes);
    // The lines' column: `lines` over the notes (none: the room is left empty) beside the
    // subtotal and tax in the books' currency.
    [[nodiscard]] QWidget *linesAndTotals(QWidget *lines, QWidget *notes, qint64 subtotal, qint64 tax) const;

    // Whether the header action `action` runs now.
    [[nodiscard]] bool isRunning(const QString &action) const { return m_running.contains(action); }
    // Runs a header action once at a time, its button busy meanwhile; a task that answers true
    // with `closeOnSuccess` closes the page.
    void run(const QString &action, QCoro::Task<bool> task, bool closeOnSuccess = false);
    void closePage();

private:
    QCoro::Task<> runToEnd(QString action, QCoro::Task<bool> task, bool closeOnSuccess);

    tk::Ref m_ref;
    QString m_id;
    Lookups m_lookups;
    AcAsync *m_async;
    AcPageHeader *m_header = nullptr;
    QSet<QString> m_running;
    bool m_renderQueued = false;
};

// The frame over one kind's live bundle, `provider` of the page's id. A kind's page calls
// render() at the end of its constructor.
template<class Bundle>
class TradeViewOf : public TradeView
{
protected:
    using Provider = tk::Family<QString, tk::StreamProvider<Bundle>>;

    TradeViewOf(tk::Ref ref, QString id, const Provider &provider, QWidget *parent)
        : TradeView(std::move(ref), std::move(id), parent), m_provider(provider)
    {
        this->ref().watch(m_provider(documentId()), this, [this](const auto &) { scheduleRender(); });
    }

    // The page for `bundle`, its header made with setHeader().
    [[nodiscard]] virtual QWidget *bodyFor(const Bundle &bundle) = 0;

    void render() override
    {
        const auto &bundle = ref().read(m_provider(documentId()));
        body()->render(bundle, [this](const Bundle &value) { return bodyFor(value); });
        if (!bundle.value())
            setHeader(nullptr);
    }

private:
    const Provider &m_provider;
};

} // namespace oz::accounting

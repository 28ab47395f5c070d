#pragma once
// The read-only page of one quote: its state, customer, dates and totals, its lines with where
// each generated price came from, and the actions that move it on. A superseded quote points
// to its latest revision, an expired one suggests a fresh copy. Everything comes from live
// providers, so the page redraws itself whenever the books report a change; deleting the quote
// from here closes the page.
#include "accounting/src/intents/quote_intents.h"

#include <toolkit/state/ref.h>

#include <QHash>
#include <QWidget>

#include <memory>

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
class Lookups;

class QuoteViewScreen final : public QWidget
{
    Q_OBJECT

public:
    QuoteViewScreen(tk::Ref ref, QString quoteId, QWidget *parent = nullptr);
    ~QuoteViewScreen() override;

    [[nodiscard]] const QString &quoteId() const { return m_quoteId; }
    // None while the quote loads or failed to load.
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcAsync *body() const { return m_async; }

private:
    void scheduleRender();
    void render();
    [[nodiscard]] QWidget *bodyFor(const QuoteBundle &bundle);
    [[nodiscard]] QWidget *bannerFor(const QuoteBundle &bundle);
    [[nodiscard]] QWidget *linesColumn(const QuoteBundle &bundle);
    [[nodiscard]] QHash<QString, LineTasks> lineTasks(const QuoteBundle &bundle);
    void closePage();

    tk::Ref m_ref;
    QString m_quoteId;
    std::unique_ptr<Lookups> m_lookups;
    AcAsync *m_async;
    AcPageHeader *m_header = nullptr;
    bool m_watchingTasks = false;
    bool m_renderQueued = false;
};

} // namespace oz::accounting

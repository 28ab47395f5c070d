#pragma once
// The frame of the read-only page of one trade document (an invoice or bill, a quote, a purchase
// order): it follows the document's live provider with the books' settings and currency and
// draws the page again, once a turn, whenever one of them or the books' lists change. The kind
// draws the page (render()); the frame gives it the header buttons, runs a header action once at
// a time with its button busy meanwhile, and closes the page.
//
//   class QuoteViewScreen final : public TradeView { … ref().watch(quoteProvider(id), this, [this](const auto &) { scheduleRender(); }); … };
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_icon.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz::accounting {

class AcAsync;
class AcPageHeader;
struct BookSettings;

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
    // The books' tax name ("VAT"), "Tax" before the settings came.
    [[nodiscard]] QString taxName() const;
    void setHeader(AcPageHeader *header) { m_header = header; }

    // A button of the page's header.
    [[nodiscard]] static RoleButton *headerButton(const QString &objectName, const QString &text, ButtonRole kind,
                                                std::optional<AcIcon> icon, std::function<void()> onPressed, bool busy = false);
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

} // namespace oz::accounting

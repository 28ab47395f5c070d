#pragma once
// The returns tab of the tax screen: the period list beside the chosen period's return, side by
// side on a desktop and one above the other on a phone; a spinner or the failure while the
// periods load or failed, and an empty state when the books list no period at all. The return
// view is kept as the periods reload, so it keeps its own choices.
//
//   auto *pane = new TaxReturnsPane(ref, [this](const DateSpan &span) { choose(span); });
//   pane->render(periods, settings, chosenSpan);
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/intents/tax_intents.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcAsync;
class ReturnView;
class TaxPeriodList;

class TaxReturnsPane final : public QWidget
{
    Q_OBJECT
public:
    TaxReturnsPane(tk::Ref ref, std::function<void(const DateSpan &)> onChoose, QWidget *parent = nullptr);

    void render(const tk::AsyncValue<std::vector<TaxPeriod>> &periods, const BookSettings &settings,
                const std::optional<DateSpan> &chosen);

    [[nodiscard]] AcAsync *async() const { return m_async; }

private:
    [[nodiscard]] QWidget *viewFor(const std::vector<TaxPeriod> &periods, const BookSettings &settings,
                                   const std::optional<DateSpan> &chosen);
    [[nodiscard]] QWidget *emptyState();

    tk::Ref m_ref;
    std::function<void(const DateSpan &)> m_onChoose;
    AcAsync *m_async;
    QPointer<QWidget> m_body;
    QPointer<QWidget> m_empty;
    QPointer<TaxPeriodList> m_list;
    QPointer<ReturnView> m_return;
    std::optional<TaxPeriod> m_shownPeriod;
    std::optional<BookSettings> m_shownSettings;
};

} // namespace oz::accounting

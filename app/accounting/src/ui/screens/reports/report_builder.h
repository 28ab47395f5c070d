#pragma once
// What a report page asks of each report: for the page's state and the books' Money, the body
// to show in the frame and the rows of its CSV export, none while its data is not available.
// A builder reads its providers through the ReportReads it is given, so that the page builds
// again when they change; the reads of the previous build are dropped.
//
//   ReportBody profitAndLoss(const ReportBuildInputs &in) {
//       const auto &value = in.reads.watch(profitAndLossProvider(key));
//       ...
//   }
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/screens/reports/report_page_state.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QObject>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

class ReportReads final
{
public:
    ReportReads(tk::Ref ref, QObject *context, std::function<void()> rebuild)
        : m_ref(std::move(ref)), m_context(context), m_rebuild(std::move(rebuild))
    {
    }
    ~ReportReads()
    {
        for (tk::ProviderSubscription &subscription : m_subscriptions)
            subscription.close();
    }
    ReportReads(const ReportReads &) = delete;
    ReportReads &operator=(const ReportReads &) = delete;

    // The provider's value now; a change builds the page again.
    template<class P>
    const typename P::Value &watch(const P &provider)
    {
        m_subscriptions.push_back(m_ref.listen(provider, m_context, [rebuild = m_rebuild](const auto &, const auto &) { rebuild(); }));
        return m_ref.read(provider);
    }

    [[nodiscard]] const tk::Ref &ref() const { return m_ref; }

private:
    tk::Ref m_ref;
    QObject *m_context;
    std::function<void()> m_rebuild;
    std::vector<tk::ProviderSubscription> m_subscriptions;
};

struct ReportBuildInputs {
    ReportPageState &state;
    const Money &money;
    ReportReads &reads;
    // Selections inside a body (a year, a month) change the state and build again.
    std::function<void()> rebuild;
};

struct ReportBody {
    QWidget *body = nullptr; // handed to the frame
    std::optional<std::vector<AcCsvRow>> rows;
};

// The report made by `build` from the value; while there is none, or the last load failed, the
// spinner or the error banner and no rows.
template<class T, class Build>
ReportBody reportOnceLoaded(const tk::AsyncValue<T> &value, Build &&build)
{
    if (value.value() && !value.hasError())
        return build(*value.value());
    auto *async = new AcAsync;
    async->render(value, [](const T &) -> QWidget * { return nullptr; });
    return {.body = async, .rows = std::nullopt};
}

using ReportBuilder = std::function<ReportBody(const ReportBuildInputs &)>;

// The builder of `report`; reports still to be built give an empty body.
[[nodiscard]] ReportBuilder reportBuilderFor(FinancialReport report);

} // namespace oz::accounting

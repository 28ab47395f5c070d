/*
 * Hands the loaded periods to an async view, which asks viewFor() for the content. That builds the
 * list and the return view once and afterwards updates them in place. The chosen span comes in
 * from outside with each render, and a tap in the list goes out through m_onChoose, so this pane
 * does not decide the choice itself.
 */
#include "accounting/src/ui/screens/tax/tax_returns_pane.h"

#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_stack_watch.h"
#include "accounting/src/ui/screens/tax/return_view.h"
#include "accounting/src/ui/screens/tax/tax_period_list.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>

namespace oz::accounting {
namespace {

// The width of the list while it stands beside the return, and part of the width at which the two
// are stacked.
constexpr int kTaxPeriodListWidth = 300;
// On a phone, and beside a narrow window, the list sits above the return and scrolls within
// this height.
constexpr int kTaxPeriodListPhoneHeight = 240;

} // namespace

TaxReturnsPane::TaxReturnsPane(tk::Ref ref, std::function<void(const DateSpan &)> onChoose, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_onChoose(std::move(onChoose)), m_async(new AcAsync)
{
    setObjectName(QStringLiteral("taxReturnsPane"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_async);
}

void TaxReturnsPane::render(const tk::AsyncValue<std::vector<TaxPeriod>> &periods, const BookSettings &settings,
                            const std::optional<DateSpan> &chosen)
{
    // The builder captures the settings and the choice by reference, so it is good for the length
    // of this call and must not be kept.
    m_async->render(periods, [&](const std::vector<TaxPeriod> &listed) { return viewFor(listed, settings, chosen); });
}

QWidget *TaxReturnsPane::viewFor(const std::vector<TaxPeriod> &periods, const BookSettings &settings,
                                 const std::optional<DateSpan> &chosen)
{
    const std::optional<TaxPeriod> selected = selectedTaxPeriod(periods, chosen);
    if (!selected)
        return emptyState();
    // A QPointer turns null if the body was deleted elsewhere; the list, the return view and the
    // watch are then all made again together.
    if (!m_body) {
        m_body = new QWidget;
        m_body->setObjectName(QStringLiteral("taxReturnsBody"));
        m_list = new TaxPeriodList(m_onChoose);
        m_return = new ReturnView(m_ref, *selected, settings);
        auto *box = new QBoxLayout(QBoxLayout::LeftToRight, m_body);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(space::k16);
        box->addWidget(m_list);
        box->addWidget(m_return, 1);
        QPointer<TaxPeriodList> list = m_list;
        // Stacks when there is no room for the list, the gap and the least width of a detail view.
        new AcStackWatch(m_body, kTaxPeriodListWidth + space::k16 + kAcDetailLeast, [box, list](bool stacked) {
            box->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
            // Equal minimum and maximum fix the list at 300 beside the return; stacked, both
            // limits on the width are lifted and the height is capped instead. Each call sets all
            // three, so that no limit from the other arrangement is left behind.
            list->setMinimumWidth(stacked ? 0 : kTaxPeriodListWidth);
            list->setMaximumWidth(stacked ? QWIDGETSIZE_MAX : kTaxPeriodListWidth);
            list->setMaximumHeight(stacked ? kTaxPeriodListPhoneHeight : QWIDGETSIZE_MAX);
        });
        m_shownPeriod = selected;
        m_shownSettings = settings;
    } else if (selected != m_shownPeriod || settings != m_shownSettings) {
        // Reached just when the period or the settings differ from those last passed on, so a
        // reload with equal data leaves the return view alone.
        m_return->setPeriod(*selected, settings);
        m_shownPeriod = selected;
        m_shownSettings = settings;
    }
    // Not tied to that comparison: other periods may have changed their badge or due date while
    // the selected one stayed the same.
    m_list->setPeriods(periods, selected->span, settings.filingFrequency);
    return m_body;
}

QWidget *TaxReturnsPane::emptyState()
{
    // Kept for later renders, and made anew if it was deleted in the meantime.
    if (!m_empty) {
        m_empty = acEmptyState(AcIcon::calendar, QStringLiteral("No tax periods yet"),
                                   QStringLiteral("The periods appear here once the books have tax periods to report."));
        m_empty->setObjectName(QStringLiteral("noTaxPeriods"));
    }
    return m_empty;
}

} // namespace oz::accounting

#pragma once
// The root page of the Tax section: where the organization stands with its returns under the
// regime of its book settings. Under the header, the next return due, the current period's
// output, input and net tax, and the returns waiting to be filed; then three tabs: the recent
// periods with the chosen one's return, the tax codes, and the compliance check beside the
// regime's rules. The tab and the chosen period last as long as the page. Nothing shows until
// the settings have loaded.
#include "accounting/src/data/date_span.h"
#include "accounting/src/domain/book_settings.h"
#include "accounting/src/intents/tax_intents.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/screens/tax/tax_code_list.h"
#include "accounting/src/ui/screens/tax/tax_compliance_view.h"
#include "accounting/src/ui/screens/tax/tax_returns_pane.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcKpiStrip;

enum class TaxTab { returns, codes, compliance };

class TaxScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit TaxScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~TaxScreen() override;

    [[nodiscard]] TaxTab tab() const { return m_tab; }
    [[nodiscard]] const std::optional<DateSpan> &chosenSpan() const { return m_chosen; }
    void setTab(TaxTab tab);
    void choosePeriod(const DateSpan &span);

    // Null until the settings have loaded.
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] QString subtitle() const { return m_subtitle; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcPivotTabs<TaxTab> *tabs() const { return m_tabs; }
    // The body of the tab on show; null under the other tabs.
    [[nodiscard]] TaxReturnsPane *returnsPane() const { return m_returns; }
    [[nodiscard]] TaxCodeList *codeList() const { return m_codes; }
    [[nodiscard]] TaxComplianceView *compliance() const { return m_compliance; }

private:
    void render();
    void buildPage();
    void showNextDue();
    void followCurrentPeriod(const std::vector<TaxPeriod> &periods);
    void placeHeader(const BookSettings &settings);
    void placeTabs(const BookSettings &settings);
    void placeBody(const BookSettings &settings);
    [[nodiscard]] std::vector<TaxPeriod> listedPeriods() const;

    tk::Ref m_ref;
    TaxTab m_tab = TaxTab::returns;
    std::optional<DateSpan> m_chosen;
    std::optional<DateSpan> m_currentSpan;
    tk::ProviderSubscription m_currentReturn;
    QVBoxLayout *m_column = nullptr;
    QPointer<AcPageHeader> m_header;
    QString m_subtitle;
    std::optional<TaxTab> m_headerTab;
    AcKpiStrip *m_figures = nullptr;
    QPointer<AcPivotTabs<TaxTab>> m_tabs;
    QString m_tabsTaxName;
    QWidget *m_bodyHolder = nullptr;
    QVBoxLayout *m_bodyColumn = nullptr;
    std::optional<TaxTab> m_bodyTab;
    QPointer<TaxReturnsPane> m_returns;
    QPointer<TaxCodeList> m_codes;
    QPointer<TaxComplianceView> m_compliance;
};

} // namespace oz::accounting

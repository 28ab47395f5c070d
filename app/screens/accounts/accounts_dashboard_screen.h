#pragma once
// A one-page summary of the organization's invoices as the local database holds them: four
// figures on the dashboard kit's tiles, three quick actions and the six newest invoices. It
// watches the invoices providers and changes nothing. At phone width the figures stand two by two, the quick actions one under
// another and each invoice as a two-line entry, so that nothing is wider than the window.
#include "components/screen_theme.h"
#include "core/app_database/invoice.h"
#include "providers/invoice_provider.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <optional>
#include <vector>

class QFrame;
class QLabel;

namespace oz {

class DashKpiTile;

class AccountsDashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRecentRows = 6;
    static constexpr int kNarrowMaxWidth = 700;

    explicit AccountsDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    using InvoiceStats = tk::AsyncValue<InvoiceDashboardStats>;

    void buildFigures();
    void renderFigures();
    void renderQuickActions();
    void renderRecent();
    void addRecentTable(QWidget *panel, const std::vector<Invoice> &invoices);
    void addRecentEntries(QWidget *panel, const std::vector<Invoice> &invoices);
    [[nodiscard]] QFrame *rule() const;

    tk::Ref m_ref;
    ScreenTheme m_theme;
    bool m_narrow = false;
    std::optional<InvoiceStats> m_stats;
    std::optional<InvoiceList> m_invoices;
    QWidget *m_figures;
    QLabel *m_figuresError;
    std::vector<QWidget *> m_skeletons;
    std::vector<DashKpiTile *> m_tiles;
    QWidget *m_quick;
    QWidget *m_recent;
};

} // namespace oz

#pragma once
// The root page of the Sales and Purchases sections: one side's documents in a table, with the
// side's four figures over the whole list, tabs by kind and by status, a search over number,
// contact and reference, the export of what is listed, and the buttons that start new
// documents, a payment on account and, for purchases, a scanned bill. The page's frame is
// TradeList's.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "accounting/src/ui/screens/trade/trade_list.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class DocumentsScreen final : public TradeListOf<TradeDocument>
{
    Q_OBJECT

public:
    DocumentsScreen(tk::Ref ref, bool sales, QWidget *parent = nullptr);

    [[nodiscard]] bool isSales() const { return m_sales; }
    [[nodiscard]] QString title() const { return m_sales ? QStringLiteral("Sales") : QStringLiteral("Purchases"); }
    [[nodiscard]] std::vector<AcCsvRow> exportRows() const override;

    void setKind(std::optional<DocumentKind> kind);
    void setStatus(DocumentStatusTab status);

private:
    void showFigures(bool loading) override;
    void refilter() override;
    [[nodiscard]] std::vector<QWidget *> headerActions();
    QCoro::Task<> scanInvoice();

    bool m_sales;
    DocumentsFilter m_filter;
    AcPivotTabs<std::optional<DocumentKind>> *m_kindTabs = nullptr;
    AcTabs<DocumentStatusTab> *m_statusTabs = nullptr;
};

} // namespace oz::accounting

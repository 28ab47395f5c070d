#pragma once
// The root page of the Sales and Purchases sections: one side's documents in a table, with the
// side's four figures over the whole list, tabs by kind and by status, a search over number,
// contact and reference, the export of what is listed, and the buttons that start new
// documents, a payment on account and, for purchases, a scanned bill. The page's frame is
// TradeList's.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "accounting/src/ui/screens/trade/trade_list.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class DocumentsScreen final : public TradeListOf<TradeDocument, DocumentsFilter>
{
    Q_OBJECT

public:
    DocumentsScreen(tk::Ref ref, bool sales, QWidget *parent = nullptr);

    [[nodiscard]] bool isSales() const { return m_sales; }
    [[nodiscard]] QString title() const { return m_sales ? QStringLiteral("Sales") : QStringLiteral("Purchases"); }
    [[nodiscard]] std::vector<AcCsvRow> exportRows() const override;

    void setKind(std::optional<DocumentKind> kind) { choose(&DocumentsFilter::kind, kind); }
    void setStatus(DocumentStatusTab status) { choose(&DocumentsFilter::status, status); }

private:
    void showFigures(bool loading) override;
    [[nodiscard]] std::vector<TradeDocument> passing(const DocumentsFilter &filter) const override;
    [[nodiscard]] std::vector<QWidget *> headerActions();
    QCoro::Task<> scanInvoice();

    bool m_sales;
};

} // namespace oz::accounting

#pragma once
// The root page of the Sales and Purchases sections: one side's documents in a table, with the
// side's four figures over the whole list, tabs by kind and by status, a search over number,
// contact and reference, the export of what is listed, and the buttons that start new
// documents, a payment on account and, for purchases, a scanned bill.
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcPageHeader;
class AcSearchField;
class Lookups;
struct DocumentCellValues;

class DocumentsScreen final : public QWidget
{
    Q_OBJECT

public:
    DocumentsScreen(tk::Ref ref, bool sales, QWidget *parent = nullptr);
    ~DocumentsScreen() override;

    [[nodiscard]] bool isSales() const { return m_sales; }
    [[nodiscard]] QString title() const;
    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcTable<TradeDocument> *table() const { return m_table; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }
    // The title of the empty state on show: none while rows are listed.
    [[nodiscard]] std::optional<QString> emptyTitle() const;

    void setKind(std::optional<DocumentKind> kind);
    void setStatus(DocumentStatusTab status);
    void setQuery(const QString &text);

private:
    void render();
    void exportRows();
    [[nodiscard]] std::vector<QWidget *> headerActions();
    [[nodiscard]] QWidget *emptyStates();
    [[nodiscard]] const std::vector<TradeDocument> &documents() const;
    QCoro::Task<> scanInvoice();

    tk::Ref m_ref;
    bool m_sales;
    DocumentsFilter m_filter;
    std::unique_ptr<Lookups> m_lookups;
    std::shared_ptr<DocumentCellValues> m_values;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcPivotTabs<std::optional<DocumentKind>> *m_kindTabs = nullptr;
    AcTabs<DocumentStatusTab> *m_statusTabs = nullptr;
    AcSearchField *m_search = nullptr;
    AcAsync *m_async = nullptr;
    AcTable<TradeDocument> *m_table = nullptr;
    QWidget *m_noDocuments = nullptr;
    QWidget *m_noMatches = nullptr;
};

} // namespace oz::accounting

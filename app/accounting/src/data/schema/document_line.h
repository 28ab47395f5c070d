#pragma once
// One line of a trade document as the server stored it, with its computed net and tax;
// deleting the document in a books file deletes its lines.
// The row of document_lines as the books server returns it; DocumentLines describes the table.
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QString>

#include <optional>

namespace oz::accounting {

class DocumentLines;

struct DocumentLine : BooksRow<DocumentLine, DocumentLines> {
    QString id;
    QString documentId;
    std::optional<QString> productId;
    QString description;
    double quantity{};
    qint64 unitPriceMinor{};
    double discountPercent{};
    QString accountId;
    std::optional<QString> taxCodeId;
    std::optional<QString> projectId;
    std::optional<QString> warehouseId;
    qint64 netMinor{};
    qint64 taxMinor{};
    qint64 lineOrder{};
};

class DocumentLines final : public BooksTable<DocumentLines>
{
public:
    static constexpr auto kDescription = describeTable<DocumentLine>(
        "document_lines", "DocumentLine",
        column("id", &DocumentLine::id, primaryKey),
        column("document_id", &DocumentLine::documentId, constraint("REFERENCES trade_documents (id) ON DELETE CASCADE")),
        column("product_id", &DocumentLine::productId),
        column("description", &DocumentLine::description),
        column("quantity", &DocumentLine::quantity, defaultsTo(1.0)),
        column("unit_price_minor", &DocumentLine::unitPriceMinor, defaultsTo(0)),
        column("discount_percent", &DocumentLine::discountPercent, defaultsTo(0.0)),
        column("account_id", &DocumentLine::accountId),
        column("tax_code_id", &DocumentLine::taxCodeId),
        column("project_id", &DocumentLine::projectId),
        column("warehouse_id", &DocumentLine::warehouseId),
        column("net_minor", &DocumentLine::netMinor, defaultsTo(0)),
        column("tax_minor", &DocumentLine::taxMinor, defaultsTo(0)),
        column("line_order", &DocumentLine::lineOrder, defaultsTo(0)));
};

} // namespace oz::accounting

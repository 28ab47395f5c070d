#pragma once
// Prices a task from the organization's sales catalog, which the books keep on the server: it
// calls the accounting procedures under "/accounting/rpc/" with the production side's client
// and token, loads the catalog, asks for a price preview of one piece and saves the chosen
// quote on the task. The server computes every price. Stateless.
#include "core/models/quote_catalog.h"
#include "core/models/quote_preview.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>

#include <map>
#include <optional>
#include <vector>

namespace oz {

struct QuotePreviewRequest {
    QString saleProductId;
    std::map<QString, QString> options; // option-group code → option code
    tk::Json params = tk::Json::object(); // parameter code → number or text
    std::optional<double> widthCm;
    std::optional<double> heightCm;
    std::optional<double> areaM2Override;
    int quantity = 1;
    std::vector<QString> locationTags;
    std::optional<bool> isReprint;
};

// The quote fields of a task; what is absent is saved as null, clearing it on the task.
struct QuoteChoice {
    std::optional<QString> saleProductId;
    std::optional<std::map<QString, QString>> productOptions;
    std::optional<tk::Json> productParams; // an object of numbers and texts
    std::optional<double> areaM2Override;
    std::optional<QString> quoteGroup;
    bool isReprint = false;
};

class AutoQuoteRepo final
{
public:
    static inline const char *kCatalogFailed = "The quotation catalog could not be loaded.";
    static inline const char *kSaveFailed = "Could not save.";

    // The products, their option groups and the books' currency; fails whole on any bad reply.
    [[nodiscard]] QCoro::Task<QuoteCatalog> catalog() const;
    [[nodiscard]] QCoro::Task<QuotePreview> preview(QuotePreviewRequest request) const;
    // PUT "/tasks/<id>" with the quote fields; only 200 is success.
    [[nodiscard]] QCoro::Task<> save(int taskId, QuoteChoice choice) const;
};

} // namespace oz

/*
 * Loads the sales catalog, prices one piece and stores the chosen quote. Catalog and preview calls
 * go through rpc(), which posts to an accounting procedure, checks for 200 and gives the reply's
 * "result" to a decoder. catalog() joins three such replies: products, option groups keyed by
 * product id, and currency settings. save() is different: it writes to the task itself with a PUT
 * and ignores the body of a successful reply.
 */
#include "core/repositories/auto_quote_repo.h"

#include "core/api/reply_decoding.h"

#include "core/api/api_client.h"
#include "core/api/api_requests.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"
#include "core/wire/record_rules.h"

#include <stdexcept>
#include <unordered_map>

namespace oz {
namespace {

// A reply without "result" reaches this as null from resultOf(), so it fails as "is not a list"
// and is not taken for an empty catalog.
tk::JsonNode listResult(const tk::JsonNode &result, const char *operation)
{
    if (!result.isList())
        throw DecodeError(operation, "result", "is not a list");
    return result;
}

// The reply's "result", null when it has none.
tk::JsonNode resultOf(const tk::JsonNode &reply)
{
    if (!reply.isObject())
        throw DecodeError("AutoQuote reply", "body", "is not an object");
    return reply.find("result").value_or(tk::JsonNode(tk::Json(nullptr)));
}

// POST "/accounting/rpc/<operation>"; on 200 the reply's "result" decoded by `decode`, off the
// GUI thread, as soon as the reply comes; otherwise fails with the server's "message" or
// kCatalogFailed.
template<class Decode>
QCoro::Task<DecodedType<Decode>> rpc(QString operation, tk::Json body, Decode decode)
{
    const HttpResponse response = co_await apiPost(QStringLiteral("/accounting/rpc/") + operation, std::move(body));
    if (response.statusCode != 200)
        throw std::runtime_error(messageOfReply(response.body, QString::fromLatin1(AutoQuoteRepo::kCatalogFailed)).toStdString());
    // The lambda copies `decode` and unwraps "result" first, so the decoders never see the outer
    // reply object.
    auto decoding = decodeReply(response.body, "Reply", [decode](const tk::JsonNode &reply) { return decode(resultOf(reply)); });
    co_return co_await decoding;
}

tk::Json textMap(const std::map<QString, QString> &values)
{
    tk::Json object = tk::Json::object();
    for (const auto &[key, value] : values)
        object[key.toStdString()] = value.toStdString();
    return object;
}

template<class T>
tk::Json orNull(const std::optional<T> &value)
{
    // Suits values tk::Json can be built from, such as double and bool; QString members are
    // converted with toStdString() by their callers instead.
    return value ? tk::Json(*value) : tk::Json(nullptr);
}

// Groups by sale product id, each list in the order of the reply.
std::unordered_map<std::string, std::vector<QuoteOptionGroup>> groupsByProduct(const tk::JsonNode &result)
{
    std::unordered_map<std::string, std::vector<QuoteOptionGroup>> byProduct;
    for (const tk::JsonNode group : listResult(result, "catalog.optionGroups")) {
        // The product id is read from the group here to choose the list;
        // QuoteOptionGroup::fromJson then decodes the same node.
        const QString productId = JsonReader(group, "QuoteOptionGroup").required<QString>("saleProductId");
        byProduct[productId.toStdString()].push_back(QuoteOptionGroup::fromJson(group));
    }
    return byProduct;
}

// The products that are not retired, in the order of the reply; their option groups come in a
// reply of their own.
std::vector<QuoteProduct> activeProductsOf(const tk::JsonNode &result)
{
    std::vector<QuoteProduct> products;
    for (const tk::JsonNode product : listResult(result, "catalog.products")) {
        const JsonReader r(product, "QuoteProduct");
        const std::optional<tk::JsonNode> active = r.find("isActive");
        // Only an explicit false drops a product. A missing isActive, or one that is not a
        // boolean, keeps it in the catalog.
        if (active && active->isBool() && !active->boolValue())
            continue;
        r.check<QString>("id");
        // The groups are left empty here and filled in by catalog(), which matches them by product
        // id.
        products.push_back(QuoteProduct::fromJson(product, {}));
    }
    return products;
}

// The books' currency; the catalog's lists stay empty.
QuoteCatalog currencyOf(const tk::JsonNode &settings)
{
    const JsonReader currency(settings, "settings.load");
    // Without these members the code is empty and amounts have 2 decimals.
    return {.currencyCode = currency.defaulted<QString>("currencyCode", QString()),
            .currencyDecimals = int(currency.defaulted<TruncatedInteger>("currencyDecimals", {2}).value)};
}

} // namespace

QCoro::Task<QuoteCatalog> AutoQuoteRepo::catalog() const
{
    // The three calls run one after another, each awaited before the next starts, so a failure in
    // one throws at once and the later ones are not sent.
    auto productsCall = rpc(QStringLiteral("catalog.products"), tk::Json::object(), &activeProductsOf);
    std::vector<QuoteProduct> products = co_await productsCall;
    auto groupsCall = rpc(QStringLiteral("catalog.optionGroups"), tk::Json::object(), &groupsByProduct);
    auto byProduct = co_await groupsCall;
    auto settingsCall = rpc(QStringLiteral("settings.load"), tk::Json::object(), &currencyOf);
    QuoteCatalog catalog = co_await settingsCall;
    // Indexing the map gives a product without groups an empty list. Groups whose product was
    // dropped as retired match nothing here and are discarded with the map.
    for (QuoteProduct &product : products)
        product.optionGroups = std::move(byProduct[product.id.toStdString()]);
    // Must follow the loop, which still fills the local products; the catalog from currencyOf()
    // brings only the currency.
    catalog.products = std::move(products);
    co_return catalog;
}

// Wraps the fields in an outer "request" object. Absent sizes, override and reprint flag are sent
// as null and not left out, so the body has the same members for every piece.
QCoro::Task<QuotePreview> AutoQuoteRepo::preview(QuotePreviewRequest request) const
{
    tk::Json tags = tk::Json::array();
    for (const QString &tag : request.locationTags)
        tags.push_back(tag.toStdString());
    tk::Json inner = tk::Json::object();
    inner["saleProductId"] = request.saleProductId.toStdString();
    inner["options"] = textMap(request.options);
    inner["params"] = std::move(request.params);
    inner["widthCm"] = orNull(request.widthCm);
    inner["heightCm"] = orNull(request.heightCm);
    inner["areaM2Override"] = orNull(request.areaM2Override);
    inner["quantity"] = request.quantity;
    inner["locationTags"] = std::move(tags);
    inner["isReprint"] = orNull(request.isReprint);
    tk::Json body = tk::Json::object();
    body["request"] = std::move(inner);
    auto previewCall = rpc(QStringLiteral("catalog.preview"), std::move(body), &QuotePreview::fromJson);
    co_return co_await previewCall;
}

QCoro::Task<> AutoQuoteRepo::save(int taskId, QuoteChoice choice) const
{
    tk::Json body = tk::Json::object();
    body["saleProductId"] = choice.saleProductId ? tk::Json(choice.saleProductId->toStdString()) : tk::Json(nullptr);
    // Absent and empty differ: no options are saved as null, while an empty map is saved as {}.
    body["productOptions"] = choice.productOptions ? textMap(*choice.productOptions) : tk::Json(nullptr);
    body["productParams"] = choice.productParams ? std::move(*choice.productParams) : tk::Json(nullptr);
    body["areaM2Override"] = orNull(choice.areaM2Override);
    body["quoteGroup"] = choice.quoteGroup ? tk::Json(choice.quoteGroup->toStdString()) : tk::Json(nullptr);
    // A plain bool here, so a save sends true or false, whereas a preview may send null.
    body["isReprint"] = choice.isReprint;
    const HttpResponse response = co_await ApiClient::http().put(QStringLiteral("/tasks/%1").arg(taskId), std::move(body));
    if (response.statusCode != 200)
        throw std::runtime_error(messageOfBody(response.body, QString::fromLatin1(kSaveFailed)).toStdString());
}

} // namespace oz

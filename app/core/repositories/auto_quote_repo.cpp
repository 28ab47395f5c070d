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

const tk::Json &listResult(const tk::Json &result, const char *operation)
{
    if (!result.is_array())
        throw DecodeError(operation, "result", "is not a list");
    return result;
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
    return value ? tk::Json(*value) : tk::Json(nullptr);
}

// Groups by sale product id, each list in the order of the reply.
std::unordered_map<std::string, std::vector<QuoteOptionGroup>> groupsByProduct(const tk::Json &groups)
{
    std::unordered_map<std::string, std::vector<QuoteOptionGroup>> byProduct;
    for (const tk::Json &group : groups) {
        const QString productId = JsonReader(group, "QuoteOptionGroup").required<QString>("saleProductId");
        byProduct[productId.toStdString()].push_back(QuoteOptionGroup::fromJson(group));
    }
    return byProduct;
}

} // namespace

QCoro::Task<tk::Json> AutoQuoteRepo::rpc(QString operation, tk::Json body) const
{
    const HttpResponse response = co_await apiPost(QStringLiteral("/accounting/rpc/") + operation, std::move(body));
    const tk::Json reply = replyJson(response.body);
    if (response.statusCode != 200)
        throw std::runtime_error(messageOf(reply, QString::fromLatin1(kCatalogFailed)).toStdString());
    if (!reply.is_object())
        throw DecodeError("AutoQuote reply", "body", "is not an object");
    const auto result = reply.find("result");
    co_return result == reply.end() ? tk::Json(nullptr) : *result;
}

QCoro::Task<QuoteCatalog> AutoQuoteRepo::catalog() const
{
    const tk::Json products = co_await rpc(QStringLiteral("catalog.products"), tk::Json::object());
    const tk::Json groups = co_await rpc(QStringLiteral("catalog.optionGroups"), tk::Json::object());
    const tk::Json settings = co_await rpc(QStringLiteral("settings.load"), tk::Json::object());
    auto byProduct = groupsByProduct(listResult(groups, "catalog.optionGroups"));
    const JsonReader currency(settings, "settings.load");
    QuoteCatalog catalog{.currencyCode = currency.defaulted<QString>("currencyCode", QString()),
                         .currencyDecimals = int(currency.defaulted<TruncatedInteger>("currencyDecimals", {2}).value)};
    for (const tk::Json &product : listResult(products, "catalog.products")) {
        const JsonReader r(product, "QuoteProduct");
        const std::optional<tk::JsonNode> active = r.find("isActive");
        if (active && active->isBool() && !active->boolValue())
            continue;
        const QString id = r.required<QString>("id");
        catalog.products.push_back(QuoteProduct::fromJson(product, std::move(byProduct[id.toStdString()])));
    }
    co_return catalog;
}

QCoro::Task<QuotePreview> AutoQuoteRepo::preview(QuotePreviewRequest request) const
{
    tk::Json tags = tk::Json::array();
    for (const QString &tag : request.locationTags)
        tags.push_back(tag.toStdString());
    tk::Json inner = tk::Json::object();
    inner["saleProductId"] = request.saleProductId.toStdString();
    inner["options"] = textMap(request.options);
    inner["params"] = textMap(request.params);
    inner["widthCm"] = orNull(request.widthCm);
    inner["heightCm"] = orNull(request.heightCm);
    inner["areaM2Override"] = orNull(request.areaM2Override);
    inner["quantity"] = request.quantity;
    inner["locationTags"] = std::move(tags);
    inner["isReprint"] = orNull(request.isReprint);
    tk::Json body = tk::Json::object();
    body["request"] = std::move(inner);
    const tk::Json result = co_await rpc(QStringLiteral("catalog.preview"), std::move(body));
    co_return QuotePreview::fromJson(result);
}

QCoro::Task<> AutoQuoteRepo::save(int taskId, QuoteChoice choice) const
{
    tk::Json body = tk::Json::object();
    body["saleProductId"] = choice.saleProductId.toStdString();
    body["productOptions"] = textMap(choice.productOptions);
    body["productParams"] = textMap(choice.productParams);
    body["areaM2Override"] = orNull(choice.areaM2Override);
    body["quoteGroup"] = choice.quoteGroup.toStdString();
    body["isReprint"] = choice.isReprint;
    const HttpResponse response = co_await ApiClient::http().put(QStringLiteral("/tasks/%1").arg(taskId), std::move(body));
    if (response.statusCode != 200)
        throw std::runtime_error(messageOfBody(response.body, QString::fromLatin1(kSaveFailed)).toStdString());
}

} // namespace oz

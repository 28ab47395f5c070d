/*
 * Sends the sale product requests through the books client and decodes their replies. Apart from
 * deleteProduct, the methods return the client's task directly; deleteProduct is a coroutine that
 * awaits the call and drops its result. Products and their material lines come from two separate
 * requests, so a caller that needs both has to make both.
 */
#include "accounting/src/services/sale_product_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {

QCoro::Task<std::vector<SaleProduct>> SaleProductService::list() const
{
    return m_api.call(QStringLiteral("saleProducts.list"), tk::Json::object(), [](const tk::JsonNode &result) {
        return recordsOf(result, "sale products", &SaleProduct::fromJson);
    });
}

QCoro::Task<QString> SaleProductService::nextCode() const
{
    return callForText(m_api, QStringLiteral("saleProducts.nextCode"), tk::Json::object());
}

QCoro::Task<SavedSaleProduct> SaleProductService::save(SaleProductInput product) const
{
    // The double braces make an object with the single key "product".
    return m_api.call(QStringLiteral("saleProducts.save"), {{"product", product.toJson()}},
                      [](const tk::JsonNode &result) {
                          const JsonReader reader(result, "SavedSaleProduct");
                          // Designated initializers must follow the order in which
                          // SavedSaleProduct declares its fields, so code stays before id.
                          return SavedSaleProduct{.code = reader.required<QString>("code"),
                                                  .id = reader.required<QString>("id")};
                      });
}

QCoro::Task<> SaleProductService::deleteProduct(QString id) const
{
    // The task is held in the coroutine's frame until the reply arrives, while the temporaries
    // that built the parameters end with this statement.
    auto calling = m_api.call(QStringLiteral("saleProducts.delete"), {{"id", id.toStdString()}});
    co_await calling;
}

QCoro::Task<std::vector<SaleProductMaterial>> SaleProductService::materials() const
{
    return m_api.call(QStringLiteral("saleProducts.materials"), tk::Json::object(), [](const tk::JsonNode &result) {
        return recordsOf(result, "sale product materials", &SaleProductMaterial::fromJson);
    });
}

} // namespace oz::accounting

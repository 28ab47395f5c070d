#pragma once
// The sale products of the books and their bills of materials. The server numbers new products
// and leaves stock and recorded materials alone when a product is deleted. Material groups
// and the stock used on tasks are the MaterialService's.
#include "accounting/src/domain/sale_product.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <vector>

namespace oz::accounting {

class BooksApi;

class SaleProductService final
{
public:
    explicit SaleProductService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<SaleProduct>> list() const;
    // The code the next new product would get.
    [[nodiscard]] QCoro::Task<QString> nextCode() const;
    // The code the product was stored under (the next one when none was given) and its id.
    [[nodiscard]] QCoro::Task<SavedSaleProduct> save(SaleProductInput product) const;
    [[nodiscard]] QCoro::Task<> deleteProduct(QString id) const;
    // The material lines of every sale product.
    [[nodiscard]] QCoro::Task<std::vector<SaleProductMaterial>> materials() const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting

#pragma once
// The quotation pricing views over books on loopback: catalog products and option groups written
// as "catalog.products" and "catalog.optionGroups" send them, a page to open the dialogs from,
// and each look the pictures are taken in (wide light and dark, narrow light).
#include "accounting/src/domain/catalog_product.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"

#include <toolkit/json/json_document.h>

#include <QCoreApplication>

#include <vector>

namespace oz::accounting::catalog_test {

inline CatalogProduct catalogProduct(const char *json)
{
    return CatalogProduct::fromJson(tk::JsonDocument::parse(json)->root());
}

inline std::vector<OptionGroup> optionGroups(const char *json)
{
    std::vector<OptionGroup> groups;
    const std::shared_ptr<const tk::JsonDocument> document = tk::JsonDocument::parse(json);
    for (const tk::JsonNode group : document->root())
        groups.push_back(OptionGroup::fromJson(group));
    return groups;
}

class CatalogPricingFixture : public documents_test::SettleFixture
{
protected:
    static void settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            oz::test::runUntilIdle();
        QCoreApplication::processEvents();
    }

    // `shoot` opens what it pictures in each look over the page open() showed; it is closed after.
    template <typename Shoot>
    void inEveryLook(Shoot shoot)
    {
        for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}}) {
            SCOPED_TRACE(width);
            oz::test::PlatformLookScope look(dark);
            navigator.resize(width, width > 700 ? 720 : 844);
            settle();
            shoot(QStringLiteral("%1_%2").arg(width).arg(dark ? "dark" : "light"));
            navigator.popUntilFirst();
            settle();
        }
    }
};

} // namespace oz::accounting::catalog_test

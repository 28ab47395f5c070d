#pragma once
// The material group, usage and sale product dialogs over books on loopback: stock items and
// other inventory written as "inventory.products" sends them, a confirmation answered by its
// button, and the texts a dialog on show holds.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::materials_test {

inline Product inventoryItem(const QString &id, const QString &name, ProductKind kind = ProductKind::stock, bool active = true)
{
    Product made;
    made.id = id;
    made.sku = id.toUpper();
    made.name = name;
    made.kind = kind;
    made.unit = QStringLiteral("m");
    made.isActive = active;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

class MaterialsFixture : public catalog_test::CatalogPricingFixture
{
protected:
    void SetUp() override
    {
        CatalogPricingFixture::SetUp();
        serveItems({inventoryItem("v2", "Vinyl matt"), inventoryItem("v1", "Vinyl gloss"), inventoryItem("f1", "Forex 5mm"),
                    inventoryItem("old", "Old banner", ProductKind::stock, false), inventoryItem("fit", "Vinyl fitting", ProductKind::service),
                    inventoryItem("ink", "Vinyl ink", ProductKind::nonStock)});
        books.answer(QStringLiteral("materials.groups"),
                     R"([{"id":"g1","name":"Vinyl","productIds":["v1","old"]},{"id":"g2","name":"Gone","productIds":["x1","x2"]},)"
                     R"({"id":"g3","name":"Empty","productIds":[]}])");
        books.answer(QStringLiteral("materials.productGroups"), R"({"sp1":["g1","g9"]})");
        books.answer(QStringLiteral("materials.saveGroup"), R"("g1")");
        books.answer(QStringLiteral("materials.deleteGroup"), "null");
        books.answer(QStringLiteral("materials.removeUsage"), "null");
        books.answer(QStringLiteral("materials.setProductGroups"), "null");
    }

    void serveItems(const std::vector<Product> &items)
    {
        books.answer(QStringLiteral("inventory.products"), documents_test::rowsJson(items));
    }

    // The visible button of the dialog on show that reads `label`.
    [[nodiscard]] RoleButton *shownButton(const QString &label) const
    {
        ModalShell *dialog = shownDialog();
        if (!dialog)
            return nullptr;
        for (RoleButton *button : dialog->findChildren<RoleButton *>())
            if (button->text() == label && button->isVisible())
                return button;
        return nullptr;
    }

    // Every text of the dialog on show, its title first.
    [[nodiscard]] QStringList shownTexts() const
    {
        ModalShell *dialog = shownDialog();
        if (!dialog)
            return {};
        QStringList texts{dialog->title()};
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    }

    [[nodiscard]] bool waitForDialogTitled(const QString &title) const
    {
        return oz::test::waitUntil([&] { return shownDialog() && shownDialog()->title() == title; }, 5000);
    }
};

} // namespace oz::accounting::materials_test

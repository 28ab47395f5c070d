/*
 * Lets a test open an inventory dialog or page without preparing the books first: set-up gives a
 * working answer for the lists and for the saving operations. A test that needs something else
 * sets the answer again before it opens anything.
 */
#pragma once
// The inventory dialogs over books on loopback: the stock items of the materials fixture, three
// warehouses (the second archived), two projects (one completed) and the stock of the first
// item, each as the books send them.
#include "accounting/src/data/schema/project.h"
#include "accounting/src/data/schema/warehouse.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "tests/app/accounting/ui/kit/materials_fixture.h"

namespace oz::accounting::inventory_test {

// Members not set here, such as the default flag and the address, keep the schema's own defaults;
// a test changes them on the returned value.
inline Warehouse inventoryWarehouse(const QString &id, const QString &code, const QString &name, bool active = true)
{
    Warehouse made;
    made.id = id;
    made.code = code;
    made.name = name;
    made.isActive = active;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

// The name is built from the code, so PRJ-1 becomes Shopfront PRJ-1.
inline Project inventoryProject(const QString &id, const QString &code, ProjectStatus status)
{
    Project made;
    made.id = id;
    made.code = code;
    made.name = QStringLiteral("Shopfront ") + code;
    made.status = status;
    made.createdAt = QDateTime(QDate(2025, 1, 1), QTime());
    return made;
}

class InventoryFixture : public materials_test::MaterialsFixture
{
protected:
    void SetUp() override
    {
        // Runs first so that the answers below have the last word over those of the base fixture.
        MaterialsFixture::SetUp();
        serveWarehouses({inventoryWarehouse("w1", "MAIN", "Main store"), inventoryWarehouse("w2", "OLD", "Old unit", false),
                         inventoryWarehouse("w3", "VAN1", "Van one")});
        books.answer(QStringLiteral("directory.projects"),
                     documents_test::rowsJson(std::vector{inventoryProject("p1", "PRJ-1", ProjectStatus::active),
                                                          inventoryProject("p2", "PRJ-2", ProjectStatus::completed)}));
        // The archived w2 has no entry. The 5 for w1 is what the stock dialog's subtitle shows.
        books.answer(QStringLiteral("inventory.onHandByWarehouse"), R"({"w1":5,"w3":2.5})");
        // Saving answers with an id as a JSON string, while the other operations answer null.
        books.answer(QStringLiteral("inventory.saveWarehouse"), R"("w9")");
        books.answer(QStringLiteral("inventory.saveProduct"), R"("v9")");
        books.answer(QStringLiteral("inventory.deleteProduct"), "null");
        for (const char *operation : {"inventory.adjust", "inventory.transfer", "inventory.issueToProject"})
            books.answer(QString::fromLatin1(operation), "null");
    }

    // Replaces the whole list, so a test names every warehouse it wants and calls this before
    // opening.
    void serveWarehouses(const std::vector<Warehouse> &warehouses)
    {
        books.answer(QStringLiteral("inventory.warehouses"), documents_test::rowsJson(warehouses));
    }

    // The texts a dropdown offers, in order.
    [[nodiscard]] static QStringList offered(const AcDropdown<QString> *dropdown)
    {
        QStringList texts;
        for (const auto &item : dropdown->items())
            texts.append(item.second);
        return texts;
    }
};

} // namespace oz::accounting::inventory_test

#pragma once
// The workspace over a loopback server with one material whose details are open and whose
// transactions the test sets: what the drawer's tests and pictures stand on.
#include "providers/material_provider.h"
#include "screens/materials/batch_tile.h"
#include "screens/materials/material_detail_panel.h"
#include "screens/materials/material_side_drawer.h"
#include "screens/materials/materials_page_header.h"
#include "screens/materials/materials_table.h"
#include "tests/app/screens/materials/materials_screen_fixture.h"
#include "tests/app/screens/materials/stock_test_data.h"
#include "tests/support/wait_for.h"

#include <QListView>

namespace oz::test {

inline const QString kTransactionsPath = QStringLiteral("/material/materials/m1/transactions");

class MaterialDetailPanelTest : public MaterialsScreenTest
{
protected:
    void setTransactions(const std::vector<TransactionSpec> &specs)
    {
        transactionsReply = ScriptedReply::json(200, transactionListReply(specs));
    }

    // The workspace with one material, its details open and its transactions loaded.
    MaterialDetailPanel *openDetails(MaterialSpec material = {.id = "m1", .name = "vinyl gloss", .stock = 12, .minimum = 2, .type = "running_meter"},
                                     QSize size = {1280, 720})
    {
        server().route("GET", kTransactionsPath, [this](const RecordedRequest &) { return transactionsReply; });
        setMaterials({material});
        if (!open(size))
            return nullptr;
        const QRect row = page->table()->rowRect(QStringLiteral("m1"));
        QTest::mouseClick(page->table()->view()->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
        page->drawer()->finish();
        auto *details = qobject_cast<MaterialDetailPanel *>(page->panel());
        EXPECT_TRUE(details);
        EXPECT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", kTransactionsPath) == 1 && !fixture.container.read(materialNotifierProvider).isLoading; }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return details;
    }

    // Ends the wide drawer's growth, or waits for the phone drawer to have slid in.
    [[nodiscard]] bool drawerSettled() const
    {
        page->drawer()->finish();
        if (!page->isCompact())
            return true;
        return oz::test::waitUntil(
            [this] {
                QWidget *drawer = page->findChild<QWidget *>(QStringLiteral("phoneDrawer"));
                return drawer && drawer->isVisible() && drawer->x() == 0;
            },
            2000);
    }

    static QStringList titlesOf(const MaterialDetailPanel &panel)
    {
        QStringList titles;
        for (BatchTile *tile : panel.tiles())
            titles << tile->subtitle().section(QStringLiteral(" · "), 0, 0) + QLatin1Char(' ') + tile->title();
        return titles;
    }

    static BatchTile *open(BatchTile *tile)
    {
        QTest::mouseClick(tile->row(), Qt::LeftButton);
        tile->finish();
        return tile;
    }
    using MaterialsScreenTest::open;

    ScriptedReply transactionsReply = ScriptedReply::json(200, "[]");
};

} // namespace oz::test

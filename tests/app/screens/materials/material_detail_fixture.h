#pragma once
// The workspace over a loopback server with one material whose details are open and whose
// transactions the test sets: what the drawer's tests and pictures stand on.
#include "providers/material_provider.h"
#include "screens/materials/batch_detail_panel.h"
#include "screens/materials/batch_tile.h"
#include "screens/materials/consumption_row.h"
#include "screens/materials/material_detail_panel.h"
#include "screens/materials/material_side_drawer.h"
#include "screens/materials/materials_page_header.h"
#include "screens/materials/materials_table.h"
#include "tests/app/screens/materials/materials_screen_fixture.h"
#include "tests/app/screens/materials/materials_table_reading.h"
#include "tests/app/screens/materials/stock_test_data.h"
#include "tests/app/screens/testing/painted_texts.h"
#include "tests/support/wait_for.h"

#include <QImage>
#include <QLayout>
#include <QListView>

#include <cstdlib>
#include <optional>
#include <vector>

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
        const QRect row = rowRect(page->table(), QStringLiteral("m1"));
        QTest::mouseClick(tableRows(page->table())->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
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

    static QWidget *rowOf(const BatchTile *tile) { return tile->findChild<QWidget *>(QStringLiteral("batchRow")); }

    // The batch whose tile is shown selected, or none.
    static std::optional<QString> selectedBatchOf(const MaterialDetailPanel &panel)
    {
        for (const BatchTile *tile : panel.tiles())
            if (tile->isSelected())
                return tile->objectName().mid(QStringLiteral("batch_").size());
        return std::nullopt;
    }

    // Taps the batch's row and waits for the tile to grow.
    static BatchTile *open(BatchTile *tile)
    {
        QTest::mouseClick(rowOf(tile), Qt::LeftButton);
        EXPECT_TRUE(waitForAnimationsToEnd(*tile));
        return tile;
    }

    // What the row says is left ("2.50 / 10 m", or "Depleted"), as a screen reader hears it.
    static QString figureOf(const BatchTile *tile) { return rowOf(tile)->accessibleDescription(); }

    struct PaintedBar {
        double share = 0; // of the track that the fill covers
        QRgb fill = 0;
    };

    // The bar under the figure as the row paints it, read along its middle line (the bar lies
    // 39 to 43 points down the row) from the right, where the track ends before the row's edge.
    static PaintedBar barOf(const BatchTile *tile)
    {
        const QImage image = rowOf(tile)->grab().toImage();
        constexpr int kLine = 41;
        const QRgb ground = image.pixel(image.width() - 5, kLine);
        int right = image.width() - 5;
        while (right > 0 && image.pixel(right, kLine) == ground)
            --right;
        int left = right;
        while (left > 0 && image.pixel(left - 1, kLine) != ground)
            --left;
        const QRgb fill = image.pixel(left + 2, kLine);
        int filled = left + 2;
        while (filled < right && sameColour(image.pixel(filled + 1, kLine), fill))
            ++filled;
        return {.share = double(filled - left + 1) / double(right - left + 1), .fill = fill};
    }
    using MaterialsScreenTest::open;

    // What the batch's card paints beside a label ("Remaining"): the figure, in its ink.
    static std::optional<tk::PaintedTextProbe::Drawn> figureBeside(BatchDetailPanel *detail, const QString &label)
    {
        const std::vector<tk::PaintedTextProbe::Drawn> drawn = paintedTexts(detail->findChild<QWidget *>(QStringLiteral("batchFigures")));
        for (std::size_t index = 0; index + 1 < drawn.size(); ++index)
            if (drawn[index].whole == label)
                return drawn[index + 1];
        return std::nullopt;
    }

    // "85% used" beside the usage bar, or none when the card paints no bar.
    static std::optional<QString> usageOf(BatchDetailPanel *detail)
    {
        for (const tk::PaintedTextProbe::Drawn &text : paintedTexts(detail->findChild<QWidget *>(QStringLiteral("batchFigures"))))
            if (text.whole.endsWith(QStringLiteral("% used")))
                return text.whole;
        return std::nullopt;
    }

    // The history's rows as shown, top to bottom.
    static std::vector<ConsumptionRow *> historyOf(const BatchDetailPanel *detail)
    {
        std::vector<ConsumptionRow *> rows;
        const QLayout *column = detail->findChild<QWidget *>(QStringLiteral("history"))->layout();
        for (int index = 0; index < column->count(); ++index)
            if (auto *row = qobject_cast<ConsumptionRow *>(column->itemAt(index)->widget()); row && !row->isHidden())
                rows.push_back(row);
        return rows;
    }

    static bool sameColour(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 12;
    }

    ScriptedReply transactionsReply = ScriptedReply::json(200, "[]");
};

} // namespace oz::test

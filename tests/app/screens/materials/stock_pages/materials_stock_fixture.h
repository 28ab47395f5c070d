/*
 * Drives a MaterialsStockScreen through requests to a scripted server and reads back what it
 * shows. A test calls serve() to set the reply and then open(), which pushes the screen, keeps it
 * in a shared pointer and returns once it has loaded. The readers go through that pointer, so they
 * work only after open(). Calling serve() again changes the reply to later requests, which is how
 * a reload brings a different list.
 */
#pragma once
// The phone-style stock list at 390 points over a loopback server that serves the materials a
// test names, pushed over a first page.
#include "screens/materials/material_table_model.h"
#include "screens/materials/materials_stock_screen.h"
#include "screens/materials/stock_filter_chip.h"
#include "screens/materials/stock_stat_card.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

class MaterialsStockTest : public testing::Test
{
protected:
    FakeServer &server() { return fixture.transport.server; }

    void serve(const std::vector<MaterialSpec> &specs)
    {
        server().route("GET", QStringLiteral("/material/materials"),
                       ScriptedReply::json(200, QByteArray::fromStdString(materialListJson(specs).dump())));
    }

    MaterialsStockScreen *open()
    {
        fixture.window.resize(390, 844);
        fixture.window.show();
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        page = new MaterialsStockScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("/materials"));
        // Waiting for the request first keeps a screen that has not begun to load from being taken
        // for one that has finished.
        EXPECT_TRUE(server().waitForRequests(1));
        EXPECT_TRUE(oz::test::waitUntil([this] { return !page->showsBusy(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    [[nodiscard]] StockFilterChip *chip(const QString &label) const { return withText<StockFilterChip>(page, label); }

    // Null when no card has the label. figures() uses the result unchecked, so its labels must
    // match the cards exactly.
    [[nodiscard]] StockStatCard *statCard(const QString &label) const
    {
        for (StockStatCard *card : page->findChildren<StockStatCard *>())
            if (card->label() == label)
                return card;
        return nullptr;
    }

    // The materials the list shows, in order.
    [[nodiscard]] std::vector<MaterialModel> shownMaterials() const
    {
        // The model holds the rows left by the chip and the search, not every material the screen
        // has loaded.
        return static_cast<const MaterialTableModel *>(page->list()->model())->rows();
    }

    // Total, low and critical, in that order.
    [[nodiscard]] QList<int> figures() const
    {
        return {statCard("Total Materials")->value(), statCard("Low Stock")->value(), statCard("Critical")->value()};
    }

    [[nodiscard]] QList<bool> badges() const
    {
        return {chip("All")->showsBadge(), chip("Low Stock")->showsBadge(), chip("Critical")->showsBadge()};
    }

    ScreenFlowFixture fixture;
    // Set by open() and null before it; a second open() points it at the new screen.
    MaterialsStockScreen *page = nullptr;
};

} // namespace oz::test

#pragma once
// The phone-style stock list at 390 points over a loopback server that serves the materials a
// test names, pushed over a first page.
#include "screens/materials/materials_stock_screen.h"
#include "screens/materials/stock_filter_chip.h"
#include "screens/materials/stock_stat_card.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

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
        EXPECT_TRUE(server().waitForRequests(1));
        EXPECT_TRUE(oz::test::waitUntil([this] { return !page->showsBusy(); }, 5000));
        EXPECT_TRUE(runUntilIdle());
        return page;
    }

    [[nodiscard]] QList<int> figures() const
    {
        return {page->statCard("Total Materials")->value(), page->statCard("Low Stock")->value(), page->statCard("Critical")->value()};
    }

    [[nodiscard]] QList<bool> badges() const
    {
        return {page->chip("All")->showsBadge(), page->chip("Low Stock")->showsBadge(), page->chip("Critical")->showsBadge()};
    }

    ScreenFlowFixture fixture;
    MaterialsStockScreen *page = nullptr;
};

} // namespace oz::test

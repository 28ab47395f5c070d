#pragma once
// The materials workspace over a loopback server: the material list the test sets, its
// deletions answered as the test scripts them, the page pushed on the fixture's navigator.
#include "components/confirm_dialog.h"
#include "screens/materials/desktop_materials_management_screen.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/wait_for.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

class MaterialsScreenTest : public testing::Test
{
protected:
    MaterialsScreenTest()
    {
        server().route("GET", QStringLiteral("/material/materials"), [this](const RecordedRequest &) { return listReply; });
    }

    FakeServer &server() { return fixture.transport.server; }

    void setMaterials(const std::vector<MaterialSpec> &specs)
    {
        listReply = ScriptedReply::json(200, QByteArray::fromStdString(materialListJson(specs).dump()));
    }

    // Opens the workspace and waits for its first load to end.
    DesktopMaterialsManagementScreen *open(QSize size = {1280, 720})
    {
        fixture.window.resize(size);
        // A page below, for back to go to.
        if (fixture.navigator->depth() == 0)
            (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
        page = new DesktopMaterialsManagementScreen(fixture.container.ref(), [this] { ++reportsOpened; });
        (void)fixture.navigator->push(page, QStringLiteral("materials"));
        EXPECT_TRUE(oz::test::waitUntil([this] { return page->face() != DesktopMaterialsManagementScreen::Face::skeleton; }, 5000));
        return page;
    }

    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }

    // The question on screen, or none.
    static ConfirmDialog *confirmDialog()
    {
        for (QWidget *widget : QApplication::allWidgets()) {
            if (auto *dialog = qobject_cast<ConfirmDialog *>(widget); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    ScreenFlowFixture fixture;
    ScriptedReply listReply = ScriptedReply::json(200, "[]");
    DesktopMaterialsManagementScreen *page = nullptr;
    int reportsOpened = 0;
};

} // namespace oz::test

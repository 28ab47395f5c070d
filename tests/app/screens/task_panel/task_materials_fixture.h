#pragma once
// The materials section of a task panel's Costing tab over the loopback server: the task's
// materials served from a record a test changes, a "production" user signed in, the panel shown
// on Costing.
#include "components/role_button.h"
#include "screens/task_panel/costing_tab.h"
#include "screens/task_panel/materials_composer.h"
#include "screens/task_panel/panel_memory.h"
#include "screens/task_panel/task_materials_section.h"
#include "tests/app/screens/task_panel/detail_panel_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>

namespace oz::test {

inline tk::Json stockItemJson(const char *id, const char *name, double onHand = 12, const char *unit = "m")
{
    return {{"id", id}, {"sku", std::string("SKU-") + id}, {"name", name}, {"unit", unit}, {"onHand", onHand}};
}

// Vinyl and Foam in one suggested group, two warehouses (none the default), one use of 2 m of
// Vinyl costing AED 12.50, and the rights to record and see costs.
inline tk::Json materialsJson()
{
    return {{"suggested", tk::Json::array({{{"name", "Media"}, {"items", tk::Json::array({stockItemJson("v1", "Vinyl"), stockItemJson("f1", "Foam", 0, "sheet")})}}})},
            {"items", tk::Json::array({stockItemJson("v1", "Vinyl"), stockItemJson("f1", "Foam", 0, "sheet"), stockItemJson("c1", "Canvas")})},
            {"warehouses", tk::Json::array({{{"id", "w1"}, {"name", "Main"}}, {{"id", "w2"}, {"name", "Annex"}}})},
            {"usage", tk::Json::array({{{"id", "r1"}, {"productId", "v1"}, {"name", "Vinyl"}, {"sku", "SKU-v1"}, {"unit", "m"}, {"quantity", 2},
                                        {"recordedBy", "Ada Stone"}, {"notes", "front panel"}, {"createdAt", "2026-03-07T10:00:00"},
                                        {"costMinor", 1250}}})},
            {"canRecord", true},
            {"canSeeCost", true},
            {"currencyCode", "AED"}};
}

class TaskMaterialsTest : public DetailPanelTest
{
protected:
    TaskMaterialsTest()
    {
        signIn("production");
        routes.set("GET", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(200, bodyOf(materials)));
        routes.set("POST", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(201, "{}"));
        routes.set("DELETE", QStringLiteral("/tasks/7/materials/r1"), ScriptedReply::json(200, "{}"));
    }
    // The tab chosen last is the process's memory: the next test starts on Overview again.
    ~TaskMaterialsTest() override { PanelMemory::setLastTab(PanelTab::overview); }

    // Serves `json` as task 7's materials from now on.
    void serve(const tk::Json &json)
    {
        materials = json;
        routes.set("GET", QStringLiteral("/tasks/7/materials"), ScriptedReply::json(200, bodyOf(materials)));
    }

    // Task 7's panel on Costing, once its materials are shown.
    TaskMaterialsSection *openMaterials(const tk::Json &task = taskJson(7), int width = 1280, int height = 900)
    {
        DetailPanel *shown = open(taskRowOf(task), width, height);
        shown->selectTab(PanelTab::costing);
        TaskMaterialsSection *section = shown->costing()->materialsSection();
        EXPECT_TRUE(section);
        // A holder still held from before shows its materials at once, then loads them again.
        EXPECT_TRUE(oz::test::waitUntil([section] { return section->materials().has_value() && !section->phase().isPending(); }, 5000));
        EXPECT_TRUE(runUntilIdle()); // rows added to a shown section show on the next turn
        return section;
    }

    [[nodiscard]] qsizetype loads(int taskId = 7) const
    {
        return requestsTo("GET", QStringLiteral("/tasks/%1/materials").arg(taskId)).size();
    }

    // Opens the form and picks the item of that pill.
    static void pickPill(TaskMaterialsSection *section, const QString &name)
    {
        if (!section->isComposerOpen()) {
            QTest::mouseClick(section->openButton(), Qt::LeftButton);
            EXPECT_TRUE(runUntilIdle());
        }
        for (QAbstractButton *pill : section->composer()->findChildren<QAbstractButton *>(QStringLiteral("materialPill")))
            if (pill->accessibleName().startsWith(name + QStringLiteral("  "))) {
                QTest::mouseClick(pill, Qt::LeftButton);
                EXPECT_TRUE(runUntilIdle());
                return;
            }
        ADD_FAILURE() << "no pill for " << name.toStdString();
    }

    tk::Json materials = materialsJson();
};

} // namespace oz::test

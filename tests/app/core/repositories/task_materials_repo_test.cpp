/*
 * Checks how TaskMaterialsRepo loads, records and removes the materials of a task, and how
 * TaskMaterials writes an amount of money. Each repository test builds its own TransportFixture,
 * queues a reply and calls a temporary repository, which lives until the waiting expression is
 * done. Results are judged by the decoded values, the failure text, or the path and raw body the
 * server recorded.
 */
#include "core/repositories/task_materials_repo.h"

#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(TaskMaterialsRepo, AnEmptySectionDecodesWithItsDefaults)
{
    TransportFixture fixture;
    // Leaves out canRecord, canSeeCost, isDefault and the currency's decimals, so the checks below
    // see the defaults: false for the flags and 2 decimals. The cost 1250.7 is cut to 1250, not
    // rounded to 1251.
    fixture.server.enqueue(ScriptedReply::json(200, R"({"suggested":[],"items":[],"warehouses":[{"id":"w","name":"Main"}],"usage":[
        {"id":"r1","productId":"p","name":"Vinyl","sku":"V1","unit":"m","quantity":3,"createdAt":"2024-03-01T08:00:00.000Z","costMinor":1250.7}]})"));
    const TaskMaterials materials = waitForTask(TaskMaterialsRepo().load(4));
    EXPECT_EQ(fixture.server.requests().constLast().path, "/tasks/4/materials");
    EXPECT_FALSE(materials.canRecord || materials.canSeeCost || materials.warehouses[0].isDefault);
    EXPECT_EQ(materials.currencyDecimals, 2);
    EXPECT_EQ(materials.usage[0].quantity, 3.0);
    EXPECT_EQ(materials.usage[0].costMinor, 1250);
}

TEST(TaskMaterialsRepo, FailuresTakeTheServersMessageOrTheFallback)
{
    TransportFixture fixture;
    // An empty message is still a message: it is passed on as it is, and the fallback text serves
    // only replies without a readable one.
    fixture.server.enqueue(ScriptedReply::json(403, R"({"message":""})"));
    EXPECT_EQ(failureOf(TaskMaterialsRepo().load(4)), "");
    fixture.server.enqueue(ScriptedReply::json(500, "<html>oops</html>"));
    EXPECT_EQ(failureOf(TaskMaterialsRepo().load(4)), "Materials could not be loaded.");
    fixture.server.enqueue(ScriptedReply::json(500, "not json"));
    EXPECT_EQ(failureOf(TaskMaterialsRepo().remove(4, QStringLiteral("r/1"))), "Could not remove the record.");
    EXPECT_EQ(fixture.server.requests().constLast().path, "/tasks/4/materials/r%2F1");
}

TEST(TaskMaterialsRepo, ARecordSendsWhatIsMissingAsNull)
{
    TransportFixture fixture;
    fixture.server.enqueue(ScriptedReply::json(201, "{}"));
    waitForTask(TaskMaterialsRepo().record(4, QStringLiteral("v1"), 1.5, std::nullopt, std::nullopt));
    // The absent warehouse and notes are sent as explicit nulls, so the body has the same four
    // keys in both calls.
    EXPECT_EQ(fixture.server.requests().constLast().body, R"({"productId":"v1","quantity":1.5,"warehouseId":null,"notes":null})");
    fixture.server.enqueue(ScriptedReply::json(201, "{}"));
    waitForTask(TaskMaterialsRepo().record(4, QStringLiteral("v1"), 2, QStringLiteral("w2"), QStringLiteral("reprint")));
    EXPECT_EQ(fixture.server.requests().constLast().body, R"({"productId":"v1","quantity":2.0,"warehouseId":"w2","notes":"reprint"})");
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    EXPECT_EQ(failureOf(TaskMaterialsRepo().record(4, QStringLiteral("v1"), 2, std::nullopt, std::nullopt)), "Could not record the material.")
        << "only 201 is success";
}

TEST(TaskMaterials, MoneyIsUngrouped)
{
    // The amount counts minor units: with 2 decimals, 123456789 becomes 1234567.89, with no
    // separators between thousands.
    EXPECT_EQ((TaskMaterials{.currencyCode = "AED", .currencyDecimals = 2}).money(123456789), "AED 1234567.89");
}

} // namespace
} // namespace oz::test

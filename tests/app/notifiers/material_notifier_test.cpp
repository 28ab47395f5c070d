/*
 * Checks how the material notifier keeps its lists of materials and stock transactions in step
 * with the server, and when it can answer from them without a request. Replies are enqueued in the
 * order the requests will go out, the notifier's task is waited for, and then the lists, the error
 * and the load phases are compared with what was sent. Background loads put a failure into the
 * state and keep what is held, while lookups, deletes, updates and stock movements also pass it to
 * the caller. Request counts are totals for the whole test, including the loads that prepare it.
 */
#include "notifiers/material_notifier.h"

#include "core/models/current_user.h"
#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Stock figures are sent as text, "10" and not 10, while the tests compare the parsed values as
// numbers.
QByteArray materialJson(const char *id, const char *name, const char *barcode, const char *stock = "10")
{
    return QStringLiteral(R"({"id":"%1","name":"%2","measureType":"item_quantity","currentStock":"%3",)"
                          R"("minStockLevel":"1","organizationId":"o1","createdById":"u1","barcode":"%4",)"
                          R"("createdAt":"2024-03-01T08:00:00.000Z","updatedAt":"2024-03-01T08:00:00.000Z"})")
        .arg(QLatin1String(id), QLatin1String(name), QLatin1String(stock), QLatin1String(barcode))
        .toUtf8();
}

// The object is left open until extra has been added, so extra must begin with a comma. The
// balance is 15 in each transaction, which differs from the default stock of 10 and so makes a
// published movement visible.
QByteArray transactionJson(const char *id, const char *materialId, const char *barcode, const QByteArray &extra = {})
{
    // Only the fixed part goes through arg. The extra text is added afterwards, so percent signs
    // in it are left alone.
    return QStringLiteral(R"({"id":"%1","materialId":"%2","type":"stock_in","quantity":"5","balanceAfter":"15",)"
                          R"("barcode":"%3","createdById":"u1","createdAt":"2024-03-01T08:00:00.000Z","committed":true)")
               .arg(QLatin1String(id), QLatin1String(materialId), QLatin1String(barcode))
               .toUtf8() +
           extra + "}";
}

class MaterialNotifierTest : public testing::Test
{
protected:
    // The current user is static and outlives the fixture, so the destructor clears it. Otherwise
    // the next test in the process would start with Ada signed in.
    MaterialNotifierTest()
    {
        CurrentUser::set(User::fromJson(tk::Json::parse(
            R"({"id":"u1","name":"Ada","role":"admin","email":"ada@x","organization":{"id":"o1"},"createdAt":"2024-01-02T03:04:05.000Z"})")));
    }
    ~MaterialNotifierTest() override { CurrentUser::clear(); }

    // Holds "Vinyl" (barcode "MAT-1") and "Paper" (barcode "MAT-2").
    void loadTwoMaterials()
    {
        // This costs one request, so tests that call the helper start with a request count of 1.
        fixture.server.enqueue(ScriptedReply::json(200, "[" + materialJson("m1", "Vinyl", "MAT-1") + "," +
                                                            materialJson("m2", "Paper", "MAT-2") + "]"));
        waitForTask(notifier.fetchMaterials());
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_EQ(notifier.state().materials.size(), 2u);
    }

    // A material without an id appears as an empty string, so the result keeps the length and
    // order of the list.
    [[nodiscard]] std::vector<QString> materialIds() const
    {
        std::vector<QString> ids;
        for (const MaterialModel &material : notifier.state().materials)
            ids.push_back(material.id.value_or(QString()));
        return ids;
    }

    // Needs at least one received request, and that request must carry a JSON body.
    [[nodiscard]] tk::Json lastBody() const
    {
        return tk::Json::parse(fixture.server.requests().constLast().body.toStdString());
    }

    // Built without an id, as a material is before the server has stored it.
    static MaterialModel newMaterial(const char *name)
    {
        return MaterialModel::create(QString::fromLatin1(name), std::nullopt, MeasureType::item_quantity);
    }

    TransportFixture fixture;
    MaterialNotifier notifier{std::make_shared<const MaterialRepo>()};
};

TEST_F(MaterialNotifierTest, AHeldBarcodeIsAnsweredWithoutARequest)
{
    loadTwoMaterials();
    const MaterialModel found = waitForTask(notifier.fetchMaterialByMaterialBarcode(QStringLiteral("MAT-2")));
    EXPECT_EQ(found.id, "m2");
    // The one request is the load above, so the lookup was answered from the held list.
    EXPECT_EQ(fixture.server.requestCount(), 1);
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(MaterialNotifierTest, AScannedTextIsRequestedAsOnePathSegment)
{
    fixture.server.enqueue(ScriptedReply::json(200, R"({"material":)" + materialJson("m9", "Foam", "A/B?c") + "}"));
    const MaterialModel found = waitForTask(notifier.fetchMaterialByMaterialBarcode(QStringLiteral("A/B?c")));
    EXPECT_EQ(found.id, "m9");
    const RecordedRequest request = fixture.server.requests().constLast();
    // Without the encoding, the slash would split the text into two segments and everything after
    // the question mark would become a query.
    EXPECT_EQ(request.path, "/material/materials/barcode/A%2FB%3Fc");
    EXPECT_TRUE(request.query.isEmpty());
    // A material found on the server joins the held list, so the next scan of the same text can be
    // answered from there.
    EXPECT_EQ(materialIds(), std::vector<QString>{QStringLiteral("m9")});

    fixture.server.enqueue(ScriptedReply::json(404, "no such batch"));
    EXPECT_EQ(failureOf(notifier.fetchMaterialResponseByBarcode(QStringLiteral("B#1"))), "Transaction not found: no such batch");
    // An unencoded number sign would start a fragment, and the server would be asked for "B"
    // alone.
    EXPECT_EQ(fixture.server.requests().constLast().path, "/material/transactions/barcode/B%231");
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(MaterialNotifierTest, ABatchBarcodeIsLookedUpOnTheServerAndBothRecordsArePublished)
{
    // The reply is a transaction with its material nested inside. The notifier splits it into the
    // two halves of the response.
    fixture.server.enqueue(
        ScriptedReply::json(200, transactionJson("t1", "m1", "BATCH-1", R"(,"material":)" + materialJson("m1", "Vinyl", "MAT-1"))));
    const MaterialResponse response = waitForTask(notifier.fetchMaterialResponseByBarcode(QStringLiteral("BATCH-1")));
    EXPECT_EQ(response.material.id, "m1");
    EXPECT_EQ(response.transaction.id, "t1");
    EXPECT_EQ(notifier.state().transactions.size(), 1u);

    // Now held: the batch and its material answer without a request.
    const MaterialResponse again = waitForTask(notifier.fetchMaterialResponseByBarcode(QStringLiteral("BATCH-1")));
    EXPECT_EQ(again.transaction.id, "t1");
    // The answer from held data needs both the transaction with this barcode and the material it
    // names, and the first lookup supplied both.
    EXPECT_EQ(fixture.server.requestCount(), 1);
}

TEST_F(MaterialNotifierTest, CreatingANameHeldInAnotherCaseSendsNothing)
{
    loadTwoMaterials();
    // "vinyl" matches the held "Vinyl", so the caller gets m1 back as if it had just been created
    // and no second copy arises.
    const MaterialModel existing = waitForTask(notifier.createMaterial(newMaterial("vinyl")));
    EXPECT_EQ(existing.id, "m1");
    EXPECT_EQ(fixture.server.requestCount(), 1);
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(MaterialNotifierTest, CreatingManyUsesNoRequestTheSingleRequestOrOneArray)
{
    loadTwoMaterials();
    // An empty list ends before any request, so the count stays at the 1 made by the load.
    EXPECT_TRUE(waitForTask(notifier.createMaterials({})).empty());
    EXPECT_EQ(fixture.server.requestCount(), 1);

    fixture.server.enqueue(ScriptedReply::json(201, materialJson("m3", "Foam", "MAT-3")));
    const std::vector<MaterialModel> one = waitForTask(notifier.createMaterials({newMaterial("foam")}));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].id, "m3");
    // One material is sent as a bare object and not as an array of one.
    EXPECT_TRUE(lastBody().is_object());
    // A material without a stock figure is sent with an initial stock of 0.
    EXPECT_EQ(lastBody()["initialStock"], 0);

    // The reply names one new material and one that is held already, m2 with a stock of 3 in place
    // of 10.
    fixture.server.enqueue(ScriptedReply::json(201, "[" + materialJson("m4", "Card", "MAT-4") + "," +
                                                        materialJson("m2", "Paper", "MAT-2", "3") + "]"));
    const std::vector<MaterialModel> all = waitForTask(notifier.createMaterials({newMaterial("card"), newMaterial("paper")}));
    EXPECT_EQ(fixture.server.requestCount(), 3);
    ASSERT_TRUE(lastBody().is_array());
    EXPECT_EQ(lastBody().size(), 2u);
    // The array request returns the whole held list, 4 materials, while the single request above
    // returned just the created one.
    EXPECT_EQ(all.size(), 4u);
    // The server's entries come first in its order, m4 and m2, then the held ones it did not name,
    // m1 and m3. The held m2 is replaced, not doubled.
    EXPECT_EQ(materialIds(), (std::vector<QString>{"m4", "m2", "m1", "m3"}));
    EXPECT_EQ(notifier.state().materials[1].currentStock, 3);
}

TEST_F(MaterialNotifierTest, FetchingTransactionsTwiceKeepsEachIdOnce)
{
    const QByteArray page = "[" + transactionJson("t1", "m1", "B1") + "," + transactionJson("t2", "m1", "B2") + "]";
    fixture.server.route("GET", "/material/materials/m1/transactions", ScriptedReply::json(200, page));
    EXPECT_EQ(waitForTask(notifier.fetchMaterialTransactions(QStringLiteral("m1"))).size(), 2u);
    // The same page again: both ids are held already, so the list stays at 2 and does not grow to
    // 4.
    EXPECT_EQ(waitForTask(notifier.fetchMaterialTransactions(QStringLiteral("m1"))).size(), 2u);
    EXPECT_EQ(fixture.server.requests().constLast().query, "limit=50");
    EXPECT_EQ(notifier.state().transactions.size(), 2u);
    EXPECT_EQ(notifier.state().byMaterial(QStringLiteral("m1")).size(), 2u);
    EXPECT_TRUE(notifier.state().byMaterial(QStringLiteral("m2")).empty());

    fixture.server.route("GET", "/material/materials/m2/transactions", ScriptedReply::json(500, "down"));
    // A failed load gives the caller an empty list without throwing, and the transactions of m1
    // stay held.
    EXPECT_TRUE(waitForTask(notifier.fetchMaterialTransactions(QStringLiteral("m2"))).empty());
    EXPECT_EQ(notifier.state().transactions.size(), 2u);
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(MaterialNotifierTest, ANewerCopyOfATransactionReplacesTheHeldOneWhereItStands)
{
    // Only the notes of t1 vary between calls. t2 is the same each time, so it shows what an
    // unchanged repeat does.
    const auto listOf = [](const QByteArray &notes) {
        return "[" + transactionJson("t1", "m1", "B1", R"(,"notes":")" + notes + R"(")") + "," +
               transactionJson("t2", "m1", "B2") + "]";
    };
    fixture.server.enqueue(ScriptedReply::json(200, listOf("first")));
    waitForTask(notifier.fetchTransactions());
    // This page names neither t1 nor t2, and both must survive it.
    fixture.server.enqueue(ScriptedReply::json(200, "[" + transactionJson("t3", "m2", "B3") + "]"));
    waitForTask(notifier.fetchTransactions());
    fixture.server.enqueue(ScriptedReply::json(200, listOf("corrected")));
    waitForTask(notifier.fetchTransactions());

    std::vector<QString> ids;
    for (const StockTransaction &transaction : notifier.state().transactions)
        ids.push_back(transaction.id);
    // After the three loads each id appears once, and t1 has its corrected notes without having
    // moved behind the others.
    EXPECT_EQ(ids, (std::vector<QString>{"t1", "t2", "t3"}));
    EXPECT_EQ(notifier.state().transactions[0].notes, "corrected");
}

TEST_F(MaterialNotifierTest, AFailedBackgroundLoadKeepsTheListsAndSetsTheError)
{
    struct Case {
        const char *name;
        std::function<QCoro::Task<>(MaterialNotifier &)> load;
        std::string expected;
        LoadPhase listPhase; // the material list's own, which only its load moves
    };
    loadTwoMaterials();
    EXPECT_EQ(notifier.state().listPhase, LoadPhase::loaded());
    fixture.server.enqueue(ScriptedReply::json(200, "[" + transactionJson("t1", "m1", "B1") + "]"));
    waitForTask(notifier.fetchTransactions());
    // The rows run in order on one notifier. In the second the error is already the transactions'
    // own, but the list phase still shows the materials failure from the first row, since loading
    // transactions does not touch it.
    const std::vector<Case> cases{
        {"materials", [](MaterialNotifier &n) { return n.fetchMaterials(); }, "Failed to load materials: down",
         LoadPhase::failed(QStringLiteral("Failed to load materials: down"))},
        {"transactions", [](MaterialNotifier &n) { return n.fetchTransactions(); }, "Failed to fetch transactions: down",
         LoadPhase::failed(QStringLiteral("Failed to load materials: down"))},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        fixture.server.enqueue(ScriptedReply::json(503, "down"));
        waitForTask(row.load(notifier));
        EXPECT_EQ(notifier.state().error, QString::fromStdString(row.expected));
        EXPECT_FALSE(notifier.state().isLoading);
        EXPECT_EQ(materialIds(), (std::vector<QString>{"m1", "m2"}));
        EXPECT_EQ(notifier.state().transactions.size(), 1u);
        EXPECT_EQ(notifier.state().listPhase, row.listPhase);
    }
    // The next load that succeeds clears it.
    fixture.server.enqueue(ScriptedReply::json(200, "[" + materialJson("m1", "Vinyl", "MAT-1") + "]"));
    waitForTask(notifier.fetchMaterials());
    EXPECT_EQ(notifier.state().error, std::nullopt);
    // The list phase recovers together with the error, because this load is the material list's
    // own.
    EXPECT_EQ(notifier.state().listPhase, LoadPhase::loaded());
}

TEST_F(MaterialNotifierTest, TheStockLoadFailsOnlyWhenItLeavesNoStockMovementHeld)
{
    EXPECT_EQ(notifier.state().stockPhase, LoadPhase{});
    // The stock load takes two replies, the material list first and the transactions second, so
    // they must be enqueued in that order.
    fixture.server.enqueue(ScriptedReply::json(200, "[" + materialJson("m1", "Vinyl", "MAT-1") + "]"));
    fixture.server.enqueue(ScriptedReply::json(503, "down"));
    waitForTask(notifier.loadStock());
    // The materials arrived, but no transaction is held, so the phase is failed and carries the
    // text of the transactions error.
    EXPECT_EQ(notifier.state().stockPhase, LoadPhase::failed(QStringLiteral("Failed to fetch transactions: down")))
        << "nothing used must not read as nothing taken out of stock";

    fixture.server.enqueue(ScriptedReply::json(200, "[" + materialJson("m1", "Vinyl", "MAT-1") + "]"));
    fixture.server.enqueue(ScriptedReply::json(200, "[" + transactionJson("t1", "m1", "B1") + "]"));
    waitForTask(notifier.loadStock());
    EXPECT_EQ(notifier.state().stockPhase, LoadPhase::loaded());

    // The same pair of replies as the first time, but t1 is held now: the phase stays loaded and
    // only the error tells of the failure.
    fixture.server.enqueue(ScriptedReply::json(200, "[" + materialJson("m1", "Vinyl", "MAT-1") + "]"));
    fixture.server.enqueue(ScriptedReply::json(503, "down"));
    waitForTask(notifier.loadStock());
    EXPECT_EQ(notifier.state().stockPhase, LoadPhase::loaded()) << "the movements held stay shown";
    EXPECT_EQ(notifier.state().error, "Failed to fetch transactions: down");
}

TEST_F(MaterialNotifierTest, TheListPagesDeleteLoadsTheListAgainWhateverTheServerAnswered)
{
    loadTwoMaterials();
    // Refused, while another device deleted m2: the list shows what the server holds, and the
    // refusal reaches the page.
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    // Answers the reload. The 200 before it goes to the delete, which accepts nothing but 204.
    fixture.server.enqueue(ScriptedReply::json(200, "[" + materialJson("m1", "Vinyl", "MAT-1") + "]"));
    EXPECT_EQ(failureOf(notifier.deleteAndReload(QStringLiteral("m1"))), "Failed to delete material: {}");
    // m2 is gone because a load replaces the material list with the reply. It does not merge the
    // way creating does.
    EXPECT_EQ(materialIds(), std::vector<QString>{QStringLiteral("m1")});
    // The last request is the reload, so the failure is passed on only after the list has been
    // fetched again.
    EXPECT_EQ(fixture.server.requests().constLast().method, "GET");
}

TEST_F(MaterialNotifierTest, OnlyA204DeletesAndOtherAnswersFailToTheCaller)
{
    loadTwoMaterials();
    // 200 is a success in HTTP but not the answer a delete needs. It is treated as a refusal whose
    // text ends with the body, here "{}".
    fixture.server.enqueue(ScriptedReply::json(200, "{}"));
    EXPECT_EQ(failureOf(notifier.deleteMaterial(QStringLiteral("m1"))), "Failed to delete material: {}");
    EXPECT_EQ(materialIds(), (std::vector<QString>{"m1", "m2"}));
    EXPECT_FALSE(notifier.state().isLoading);

    // A 204 has no body, so the reply is built directly and not with the JSON helper.
    fixture.server.enqueue(ScriptedReply{.status = 204, .body = {}});
    waitForTask(notifier.deleteMaterial(QStringLiteral("m1")));
    EXPECT_EQ(fixture.server.requests().constLast().method, "DELETE");
    EXPECT_EQ(materialIds(), std::vector<QString>{QStringLiteral("m2")});
}

TEST_F(MaterialNotifierTest, AnUpdateReplacesInPlaceAndAFailedOneReachesTheCaller)
{
    loadTwoMaterials();
    fixture.server.enqueue(ScriptedReply::json(200, materialJson("m1", "Gloss vinyl", "MAT-1")));
    waitForTask(notifier.updateMaterial(QStringLiteral("m1"), {{"name", "Gloss vinyl"}}));
    // Only the changed fields are sent, not the whole material.
    EXPECT_EQ(lastBody(), tk::Json::parse(R"({"name":"Gloss vinyl"})"));
    EXPECT_EQ(materialIds(), (std::vector<QString>{"m1", "m2"}));
    // The stored name is in lower case, so "Gloss vinyl" from the server reads as "gloss vinyl".
    EXPECT_EQ(notifier.state().materials[0].storedName(), "gloss vinyl");

    fixture.server.enqueue(ScriptedReply::json(400, "bad name"));
    EXPECT_EQ(failureOf(notifier.updateMaterial(QStringLiteral("m1"), {{"name", ""}})), "Failed to update material: bad name");
    // The refused update leaves the name from the last good answer, because the held copy changes
    // only with a successful reply.
    EXPECT_EQ(notifier.state().materials[0].storedName(), "gloss vinyl");
    EXPECT_FALSE(notifier.state().isLoading);
}

TEST_F(MaterialNotifierTest, StockMovementsPublishTheTransactionAndTheNewStock)
{
    loadTwoMaterials();
    fixture.server.enqueue(ScriptedReply::json(201, transactionJson("t1", "m1", "B1")));
    const StockTransaction in = waitForTask(notifier.stockIn(QStringLiteral("m1"), 5, QStringLiteral("roll")));
    EXPECT_EQ(in.id, "t1");
    EXPECT_EQ(fixture.server.requests().constLast().path, "/material/materials/m1/stock-in");
    EXPECT_EQ(lastBody(), tk::Json::parse(R"({"quantity":5.0,"notes":"roll"})"));
    // The held stock goes from 10 to 15, in line with the balanceAfter in the reply.
    EXPECT_EQ(notifier.state().materials[0].currentStock, 15);

    // A material that is not held: the transaction is still recorded and published.
    fixture.server.enqueue(ScriptedReply::json(201, transactionJson("t2", "m7", "B2")));
    (void)waitForTask(notifier.stockOut(QStringLiteral("m7"), 2));
    // Notes and project are sent as null when the caller gives none, so the keys are present in
    // the body either way.
    EXPECT_EQ(lastBody(), tk::Json::parse(R"({"quantity":2.0,"notes":null,"projectId":null})"));
    EXPECT_EQ(notifier.state().transactions.size(), 2u);

    fixture.server.enqueue(ScriptedReply::json(400, "not enough"));
    EXPECT_EQ(failureOf(notifier.stockOut(QStringLiteral("m1"), 99)), "Stock out failed: not enough");
    // Still the 15 left by the first movement: a refused one changes no stock, and its failure
    // goes to the caller.
    EXPECT_EQ(notifier.state().materials[0].currentStock, 15);
    EXPECT_FALSE(notifier.state().isLoading);
}

} // namespace
} // namespace oz::test

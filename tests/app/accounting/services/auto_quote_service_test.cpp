/*
 * Checks the auto quote calls in both directions: the exact JSON sent for a request, and how
 * replies are read or turned down. Tests set an answer for an operation, run the service call to
 * its end, then compare the value, the outcome text or the recorded body. A reply of the wrong
 * shape must end in the unreadable message and not in a partly filled result.
 */
#include "accounting/src/services/auto_quote_service.h"

#include "tests/app/accounting/services/books_service_fixture.h"

namespace oz::accounting::test {
namespace {

class AutoQuoteServiceTest : public BooksServiceTest
{
};

TEST_F(AutoQuoteServiceTest, GenerateSendsItsKeysInOrderWithBlanksAsNull)
{
    // Bodies are compared as text, so the order of the keys and the form of the numbers count too:
    // a discount of zero must go out as 0.0.
    struct Case {
        const char *name;
        GenerateRequest request;
        const char *body;
    };
    // An empty reference and one of three spaces both become null, while " PO-4411 " is trimmed to
    // PO-4411. An empty task list stays [] and does not become null.
    const std::vector<Case> cases = {
        {"no preset and an empty reference",
         {.workspaceProjectId = "wp-1", .taskIds = {12, 15}},
         R"({"workspaceProjectId":"wp-1","taskIds":[12,15],"transportPreset":null,"reference":null,)"
         R"("discountPercent":0.0,"contactId":null})"},
        {"a blank reference",
         {.workspaceProjectId = "wp-1", .taskIds = {12}, .reference = "   "},
         R"({"workspaceProjectId":"wp-1","taskIds":[12],"transportPreset":null,"reference":null,)"
         R"("discountPercent":0.0,"contactId":null})"},
        {"a preset, a reference to trim and a discount",
         {.workspaceProjectId = "wp-2",
          .taskIds = {},
          .transportPreset = "van",
          .reference = " PO-4411 ",
          .discountPercent = 7.5},
         R"({"workspaceProjectId":"wp-2","taskIds":[],"transportPreset":"van","reference":"PO-4411",)"
         R"("discountPercent":7.5,"contactId":null})"},
    };
    // One answer serves all the cases, because this test looks at what is sent.
    answer("autoQuotes.generate", R"({"quoteId":"q1","kind":"main","skipped":[]})");
    for (const Case &c : cases) {
        waitForTask(books.autoQuotes().generate(c.request));
        EXPECT_EQ(sentBody("autoQuotes.generate"), c.body) << c.name;
    }
}

TEST_F(AutoQuoteServiceTest, GenerateResultsReadWhatWasQuotedAndWhatWasSkipped)
{
    struct Case {
        const char *name;
        QByteArray result;
        QString outcome;
        GenerateResult expected;
    };
    // Null ids with an empty skipped list are a valid answer, but a missing list is not. A skipped
    // task's id must be a number, so 31.0 passes and "31" fails, even though the expected result
    // does not carry it.
    const std::vector<Case> cases = {
        {"nothing to quote", R"({"quoteId":null,"kind":null,"skipped":[]})", "ok", {}},
        {"an add-on with a skipped task",
         R"({"quoteId":"q2","kind":"add_on","skipped":[{"taskId":31.0,"name":"Window decal","reason":"No product"}]})",
         "ok",
         {.quoteId = "q2", .kind = "add_on", .skipped = {{.name = "Window decal", .reason = "No product"}}}},
        {"no skipped list", R"({"quoteId":"q3","kind":"main"})", kUnreadable, {}},
        {"a skipped task id that is text",
         R"({"quoteId":null,"kind":null,"skipped":[{"taskId":"31","name":"n","reason":"r"}]})",
         kUnreadable,
         {}},
        {"a skipped task without its reason",
         R"({"quoteId":null,"kind":null,"skipped":[{"taskId":31,"name":"n"}]})",
         kUnreadable,
         {}},
        {"a list in place of the map", "[]", kUnreadable, {}},
    };
    const GenerateRequest request{.workspaceProjectId = "wp-1", .taskIds = {31}};
    for (const Case &c : cases) {
        answer("autoQuotes.generate", c.result);
        // The outcome text does not hold the value, so a case that should succeed is called a
        // second time to compare its result.
        EXPECT_EQ(outcomeOf(books.autoQuotes().generate(request)), c.outcome) << c.name;
        if (c.outcome == "ok") {
            EXPECT_EQ(waitForTask(books.autoQuotes().generate(request)), c.expected) << c.name;
        }
    }
}

TEST_F(AutoQuoteServiceTest, LineTasksAreKeyedByLineWithTheLaterEntryWinning)
{
    AutoQuoteService &autoQuotes = books.autoQuotes();
    // l1 comes twice, first with changed true and then false; the expected entry is false. The 3.0
    // shows that a task id may be written with a fraction point.
    answer("autoQuotes.lineTasks", R"([{"lineId":"l1","taskIds":[1,2],"changed":true},)"
                                   R"({"lineId":"l2","taskIds":[3.0],"changed":false},)"
                                   R"({"lineId":"l1","taskIds":[1],"changed":false}])");

    const QHash<QString, LineTasks> links = waitForTask(autoQuotes.lineTasks("q1"));

    EXPECT_EQ(sentBody("autoQuotes.lineTasks"), R"({"quoteId":"q1"})");
    EXPECT_EQ(links, (QHash<QString, LineTasks>{{"l1", {.changed = false}}, {"l2", {.changed = false}}}));

    // A quote without linked tasks is an empty hash and not an error.
    answer("autoQuotes.lineTasks", "[]");
    EXPECT_TRUE(waitForTask(autoQuotes.lineTasks("q1")).isEmpty());
    // In turn: a task id as text, no task ids at all, and a line id that is a number. The ids are
    // checked although the result leaves them out, so one bad entry fails the whole reply.
    for (const char *bad : {R"([{"lineId":"l1","taskIds":["1"],"changed":true}])",
                            R"([{"lineId":"l1","changed":true}])", R"([{"lineId":7,"taskIds":[],"changed":true}])"}) {
        answer("autoQuotes.lineTasks", bad);
        EXPECT_EQ(outcomeOf(autoQuotes.lineTasks("q1")), kUnreadable) << bad;
    }
}

TEST_F(AutoQuoteServiceTest, ListsReadPresetsProjectsAndUncoveredTasks)
{
    // The second preset has no amountMinor and must be read with an empty amount, not refused.
    answer("autoQuotes.transportPresets", R"([{"code":"van","label":"Van delivery","amountMinor":15000},)"
                                          R"({"code":"quote","label":"Quoted on request"}])");
    // Counts may come with a fraction point: 1.0 is read as 1.
    answer("autoQuotes.projects", R"([{"id":"wp-1","name":"Mall signage","clientId":"c1","clientName":"Mall Co",)"
                                  R"("uncovered":4,"withoutProduct":1.0}])");
    // The id 12.9 is cut to 12, not rounded to 13. A null reason is read as an empty one.
    answer("autoQuotes.uncovered", R"([{"taskId":12.9,"name":"Banner","ready":true,"reason":null},)"
                                   R"({"taskId":15,"name":"Totem","ready":false,"reason":"No size"}])");

    const std::vector<TransportPreset> presets = waitForTask(books.autoQuotes().transportPresets());
    const std::vector<QuotableProject> projects = waitForTask(books.autoQuotes().projects());
    const std::vector<UncoveredTask> tasks = waitForTask(books.autoQuotes().uncovered("wp-1"));

    EXPECT_EQ(presets,
              (std::vector<TransportPreset>{{"van", "Van delivery", 15000}, {"quote", "Quoted on request", {}}}));
    EXPECT_EQ(projects, (std::vector<QuotableProject>{{"wp-1", "Mall signage", "c1", "Mall Co", 4, 1}}));
    EXPECT_EQ(tasks, (std::vector<UncoveredTask>{{12, "Banner", true, {}}, {15, "Totem", false, "No size"}}));
    // Operations without arguments still send an empty map as their body.
    EXPECT_EQ(sentBody("autoQuotes.transportPresets"), "{}");
    EXPECT_EQ(sentBody("autoQuotes.projects"), "{}");
    EXPECT_EQ(sentBody("autoQuotes.uncovered"), R"({"workspaceProjectId":"wp-1"})");
}

TEST_F(AutoQuoteServiceTest, LineActionsAndRevisionsNameTheQuoteAndLine)
{
    answer("autoQuotes.markReviewed", "null");
    // Refreshing a line has no result to read, so unexpected content in the reply must not make it
    // fail.
    answer("autoQuotes.refreshLine", R"({"ignored":true})");
    answer("autoQuotes.newRevision", R"("q1-r2")");

    EXPECT_EQ(outcomeOf(books.autoQuotes().markReviewed("q1", "l1")), "ok");
    EXPECT_EQ(outcomeOf(books.autoQuotes().refreshLine("q1", "l2")), "ok");
    EXPECT_EQ(waitForTask(books.autoQuotes().newRevision("q1")), "q1-r2");

    EXPECT_EQ(sentBody("autoQuotes.markReviewed"), R"({"quoteId":"q1","lineId":"l1"})");
    EXPECT_EQ(sentBody("autoQuotes.refreshLine"), R"({"quoteId":"q1","lineId":"l2"})");
    EXPECT_EQ(sentBody("autoQuotes.newRevision"), R"({"quoteId":"q1"})");

    // A null result is fine for markReviewed above but not here, since the caller needs the new
    // quote's id.
    answer("autoQuotes.newRevision", "null");
    EXPECT_EQ(outcomeOf(books.autoQuotes().newRevision("q1")), kUnreadable);
    // The server's own message must reach the caller unchanged, here with status 409.
    answerBody("autoQuotes.refreshLine", R"({"message":"This line has no tasks any more."})", 409);
    EXPECT_EQ(outcomeOf(books.autoQuotes().refreshLine("q1", "l2")), "This line has no tasks any more.");
}

} // namespace
} // namespace oz::accounting::test

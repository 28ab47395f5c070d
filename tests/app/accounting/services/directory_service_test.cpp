/*
 * Checks the calls for contacts, projects and members, and above all the clearing of contacts,
 * which removes many at once. Clearing runs as a chain: the books are exported, a backup is
 * recorded, and only then does the clear request go out on a route of its own. An export that
 * fails or could not be restored must break the chain before that last request. Plain calls are
 * checked through answer and sentBody, the chain through the order of request paths and the files
 * left in the host's documents folder.
 */
#include "accounting/src/services/directory_service.h"

#include "tests/app/accounting/services/books_service_fixture.h"
#include "tests/support/fake_host.h"

#include <QDir>

namespace oz::accounting::test {
namespace {

// The total is 10, but the three lists name only 2 + 3 + 1 = 6 contacts. The other 4 appear in no
// list and must still be counted as kept. Some rows leave out isActive and projects or send a null
// flag, which has to be accepted too.
const char *const kClearPreview =
    R"({"total":10,)"
    R"("free":[{"id":"c1","name":"Old Co","isActive":true,"projects":0},{"id":"c2","name":"Gone Ltd"}],)"
    R"("inBooks":[{"id":"c3","name":"Mall Co","isActive":null},{"id":"c4","name":"Print Hub"},)"
    R"({"id":"c5","name":"Sign World"}],)"
    R"("onProjects":[{"id":"c6","name":"City Council","projects":2.0}]})";

// Sets up a clear in which every step succeeds, so a test needs to replace only the step it wants
// to break.
class DirectoryServiceTest : public BooksServiceTest
{
protected:
    DirectoryServiceTest()
    {
        // About the smallest export that passes as restorable: an object holding a table, even if
        // that table is empty.
        answer("transfer.export", R"({"contacts":[]})");
        answer("audit.backup", "null");
        // The clear is not an rpc operation, so it needs a route of its own instead of answer. The
        // null unlinkedProjects must not upset the reading of the other counts.
        server.route(
            "POST", "/accounting/clear-contacts",
            ScriptedReply::json(200, R"({"result":{"deleted":3,"archived":3,"kept":4,"unlinkedProjects":null}})"));
    }

    // Request paths in the order they arrived. The tests use them to prove which steps of the
    // chain ran and that the clear did not.
    [[nodiscard]] QStringList paths() const
    {
        QStringList paths;
        for (const RecordedRequest &request : server.requests())
            paths.append(request.path);
        return paths;
    }

    // The safety copy is written below this host's documents folder, which is where the tests look
    // for it.
    oz::test::FakeHost host;
    // Clearing takes a shared Books, so this one is built beside the fixture's own from the same
    // address and token. Its requests therefore reach the same server and show up in paths().
    std::shared_ptr<Books> sharedBooks =
        std::make_shared<Books>(std::make_shared<BooksApi>(session.baseUrl, session.token), session);
};

TEST_F(DirectoryServiceTest, SaveContactSendsEveryKeyInOrderAndNoPriceListForASupplier)
{
    struct Case {
        const char *name;
        ContactInput contact;
        const char *sent;
    };
    // Every key is sent even when it was not filled in: the id as null for a new contact, other
    // texts as "", payment terms as 30 days. The price list is dropped for a supplier, although
    // the input still carries "pl-1", and kept for a contact that is both.
    const std::vector<Case> cases = {
        {"a new customer with a price list",
         {.kind = ContactKind::customer, .name = "Mall Co", .paymentTermsDays = 30, .priceListId = "pl-1"},
         R"({"id":null,"kind":"customer","name":"Mall Co","email":"","phone":"","address":"","taxNumber":"",)"
         R"("paymentTermsDays":30,"priceListId":"pl-1","notes":"","isActive":true})"},
        {"a supplier that had a price list before its kind changed",
         {.id = "c9",
          .kind = ContactKind::supplier,
          .name = "Roll Supplies",
          .email = "ap@rolls.example",
          .phone = "+971 4 000",
          .address = "Dubai",
          .taxNumber = "100200300",
          .paymentTermsDays = 45,
          .priceListId = "pl-1",
          .notes = "Net 45",
          .isActive = false},
         R"({"id":"c9","kind":"supplier","name":"Roll Supplies","email":"ap@rolls.example","phone":"+971 4 000",)"
         R"("address":"Dubai","taxNumber":"100200300","paymentTermsDays":45,"priceListId":null,"notes":"Net 45",)"
         R"("isActive":false})"},
        {"a contact that is both",
         {.kind = ContactKind::both, .name = "Partner", .priceListId = "pl-2"},
         R"({"id":null,"kind":"both","name":"Partner","email":"","phone":"","address":"","taxNumber":"",)"
         R"("paymentTermsDays":30,"priceListId":"pl-2","notes":"","isActive":true})"},
    };
    answer("directory.saveContact", R"("c9")");
    for (const Case &c : cases) {
        EXPECT_EQ(waitForTask(books.directory().saveContact(c.contact)), "c9") << c.name;
        // Compared as text, so the order of the keys counts as well as their values.
        EXPECT_EQ(sentBody("directory.saveContact"), c.sent) << c.name;
    }
}

TEST_F(DirectoryServiceTest, SaveProjectSendsDatesAsDayKeysAndBlankTextsAsNull)
{
    struct Case {
        const char *name;
        ProjectInput project;
        const char *sent;
    };
    // A date is sent as one number made of year, month and day: 1 March 2025 gives 2025 * 10000 +
    // 3 * 100 + 1 = 20250301, and an unset date gives null. Blank texts also become null here,
    // unlike a contact's, which go out as "".
    const std::vector<Case> cases = {
        {"a new project without dates or description",
         {.code = "PRJ-1", .name = "Mall signage", .status = ProjectStatus::active, .description = "  "},
         R"({"id":null,"code":"PRJ-1","name":"Mall signage","contactIds":[],"status":"active","startDate":null,)"
         R"("endDate":null,"budgetRevenueMinor":0,"budgetCostMinor":0,"description":null,"reference":null})"},
        {"an edited project with everything",
         {.id = "p1",
          .code = "PRJ-1",
          .name = "Mall signage",
          .contactIds = {"c1", "c2"},
          .status = ProjectStatus::onHold,
          .startDate = QDate(2025, 3, 1),
          .endDate = QDate(2025, 6, 30),
          .budgetRevenueMinor = 900000,
          .budgetCostMinor = 400000,
          .description = " Phase 2 ",
          .reference = "PO-77"},
         R"({"id":"p1","code":"PRJ-1","name":"Mall signage","contactIds":["c1","c2"],"status":"onHold",)"
         R"("startDate":20250301,"endDate":20250630,"budgetRevenueMinor":900000,"budgetCostMinor":400000,)"
         R"("description":"Phase 2","reference":"PO-77"})"},
    };
    answer("directory.saveProject", R"("p1")");
    for (const Case &c : cases) {
        EXPECT_EQ(waitForTask(books.directory().saveProject(c.project)), "p1") << c.name;
        EXPECT_EQ(sentBody("directory.saveProject"), c.sent) << c.name;
    }
}

TEST_F(DirectoryServiceTest, TheExpectedOutcomeFollowsTheTwoChoices)
{
    answer("directory.clearPreview", kClearPreview);
    const ContactClearPreview preview = waitForTask(books.directory().clearPreview());
    EXPECT_EQ(sentBody("directory.clearPreview"), "{}");
    ASSERT_EQ(preview.free.size(), 2u);
    // A row with just an id and a name must equal a candidate left at its defaults.
    EXPECT_EQ(preview.free[1], (ClearCandidate{.id = "c2", .name = "Gone Ltd"}));

    struct Case {
        ContactsInBooks inBooks;
        ContactsOnProjects onProjects;
        ContactClearResult expected;
    };
    // Free contacts are deleted in every case, which gives the 2. Archiving those in the books
    // adds 3 to archived. The one on a project is deleted when unlinked, archived when archived
    // and otherwise kept. Kept is what remains of the total: with keep and archive, 10 - 2 - 1 =
    // 7.
    const std::vector<Case> cases = {
        {ContactsInBooks::archive, ContactsOnProjects::keep, {.deleted = 2, .archived = 3, .kept = 5}},
        {ContactsInBooks::archive, ContactsOnProjects::unlink, {.deleted = 3, .archived = 3, .kept = 4}},
        {ContactsInBooks::keep, ContactsOnProjects::archive, {.deleted = 2, .archived = 1, .kept = 7}},
        {ContactsInBooks::archive, ContactsOnProjects::archive, {.deleted = 2, .archived = 4, .kept = 4}},
        {ContactsInBooks::keep, ContactsOnProjects::keep, {.deleted = 2, .archived = 0, .kept = 8}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(preview.expectedOutcome(c.inBooks, c.onProjects), c.expected)
            << nameOf(c.inBooks) << " / " << nameOf(c.onProjects);
    }

    // With no contacts at all, every count must be zero whatever the choices are.
    answer("directory.clearPreview", R"({"total":0,"free":[],"inBooks":[],"onProjects":[]})");
    EXPECT_EQ(waitForTask(books.directory().clearPreview())
                  .expectedOutcome(ContactsInBooks::archive, ContactsOnProjects::keep),
              ContactClearResult{});
    // One fault each: a missing list, an id that is a number, a flag that is text and a project
    // count that is text. Absent or null flags were accepted above, but a value of the wrong type
    // is not, as a misread preview would promise the wrong outcome.
    for (const char *bad :
         {R"({"total":0,"free":[],"inBooks":[]})",
          R"({"total":0,"free":[{"id":1,"name":"x"}],"inBooks":[],"onProjects":[]})",
          R"({"total":0,"free":[{"id":"c1","name":"x","isActive":"yes"}],"inBooks":[],"onProjects":[]})",
          R"({"total":0,"free":[],"inBooks":[{"id":"c1","name":"x","projects":"2"}],"onProjects":[]})"}) {
        answer("directory.clearPreview", bad);
        EXPECT_EQ(outcomeOf(books.directory().clearPreview()), kUnreadable) << bad;
    }
}

TEST_F(DirectoryServiceTest, ClearingWritesTheSafetyCopyFirstAndSendsTheChoicesByName)
{
    const ClearedContacts cleared =
        waitForTask(clearContactsAfterSafetyCopy(sharedBooks, ContactsInBooks::archive, ContactsOnProjects::unlink));

    EXPECT_EQ(cleared.result, (ContactClearResult{.deleted = 3, .archived = 3, .kept = 4}));
    // The order is the point: an export taken after the clear would be a copy of the books with
    // the contacts already gone.
    EXPECT_EQ(paths(), (QStringList{"/accounting/rpc/transfer.export", "/accounting/rpc/audit.backup",
                                    "/accounting/clear-contacts"}));
    // The choices travel as words, not as enum numbers, and the confirm word is added by the code
    // under test, since the caller never passes one.
    EXPECT_EQ(server.requests().back().body, R"({"inBooks":"archive","onProjects":"unlink","confirm":"DELETE"})");
    const QDir safety(QDir(host.documentsPath()).filePath("Ozmira accounting backups"));
    const QStringList copies = safety.entryList({"books-before-clear-contacts-*.json"}, QDir::Files);
    // Stops the test when no copy was written, because first() below needs a list that is not
    // empty.
    ASSERT_EQ(copies.size(), 1);
    // The caller gets the full path of the copy, not just its file name.
    EXPECT_EQ(cleared.safetyCopy, safety.filePath(copies.first()));
}

TEST_F(DirectoryServiceTest, AFailedSafetyCopySendsNoClear)
{
    // Replaces the good export from the fixture with a server error.
    answerBody("transfer.export", R"({"message":"Export failed."})", 500);

    // The server's own message reaches the caller unchanged.
    EXPECT_EQ(outcomeOf(clearContactsAfterSafetyCopy(sharedBooks, ContactsInBooks::keep, ContactsOnProjects::keep)),
              "Export failed.");
    // The chain ends at the export: neither the backup record nor the clear was requested.
    EXPECT_EQ(paths(), QStringList{"/accounting/rpc/transfer.export"});
}

TEST_F(DirectoryServiceTest, ASafetyCopyThatWouldNotRestoreSendsNoClear)
{
    // These exports arrive as successful replies, but none is an object of tables, so a file made
    // from them could not be restored. The call has to notice this itself, as the server reports
    // no error.
    for (const char *tables : {"null", "[]", "[{\"id\":\"c1\"}]", "\"tables\""}) {
        SCOPED_TRACE(tables);
        answer("transfer.export", tables);

        EXPECT_EQ(outcomeOf(clearContactsAfterSafetyCopy(sharedBooks, ContactsInBooks::keep, ContactsOnProjects::keep)),
                  "The server's copy of the books couldn't be saved as a backup that can be restored, so nothing was "
                  "changed. Try again later.");
        // Requests pile up over the loop, so this also covers the rounds before the current one.
        EXPECT_FALSE(paths().contains("/accounting/clear-contacts"));
        const QDir safety(QDir(host.documentsPath()).filePath("Ozmira accounting backups"));
        // The pattern leaves out the .json ending on purpose broad terms, so a partly written file
        // under another ending would be found as well.
        EXPECT_TRUE(safety.entryList({"books-before-clear-contacts-*"}, QDir::Files).isEmpty());
    }
}

TEST_F(DirectoryServiceTest, AClearReplyWithoutCountsGivesZeros)
{
    // A separate server, because the fixture has already given this path a reply with all the
    // counts.
    FakeServer clearServer;
    clearServer.route("POST", "/accounting/clear-contacts", ScriptedReply::json(200, R"({"result":{"deleted":2.0}})"));
    BooksApi api(clearServer.baseUrl().toString(), "t");

    // Calls the service directly, without the safety copy around it; this server has no routes for
    // the export or the backup.
    const ContactClearResult result =
        waitForTask(DirectoryService(api).clearContacts(ContactsInBooks::keep, ContactsOnProjects::archive));

    // Counts missing from the reply read as 0, and 2.0 reads as 2. This is more lenient than the
    // preview, where a missing list fails the call.
    EXPECT_EQ(result, (ContactClearResult{.deleted = 2}));
    EXPECT_EQ(clearServer.requests().back().body, R"({"inBooks":"keep","onProjects":"archive","confirm":"DELETE"})");
}

TEST_F(DirectoryServiceTest, ListsReadRowsMembersAndProjectContacts)
{
    answer("directory.contacts", R"([{"id":"c1","kind":"customer","name":"Mall Co","paymentTermsDays":30,)"
                                 R"("isActive":true,"createdAt":20250101}])");
    answer("directory.projects", R"([{"id":"p1","code":"PRJ-1","name":"Mall signage","status":"active",)"
                                 R"("budgetRevenueMinor":0,"budgetCostMinor":0,"createdAt":20250101}])");
    answer("directory.members",
           R"([{"id":"u1","name":"Dana Reyes","role":"admin","email":"dana@acme.example","color":"#336699"},)"
           R"({"id":"u2","name":"Sam","role":"production","email":"sam@acme.example"}])");
    answer("directory.projectContacts", R"({"p1":["c1","c2"]})");
    answer("directory.deleteContact", "null");
    answer("directory.deleteProject", "null");
    DirectoryService &directory = books.directory();

    const std::vector<Contact> contacts = waitForTask(directory.contacts());
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].kind, ContactKind::customer);
    const std::vector<Project> projects = waitForTask(directory.projects());
    ASSERT_EQ(projects.size(), 1u);
    // The reply has no start date, which must read as no date and not as an error.
    EXPECT_EQ(projects[0].startDate, std::nullopt);
    // The second member has no colour, which is allowed and comes back empty.
    EXPECT_EQ(waitForTask(directory.members()),
              (std::vector<Member>{{"u1", "Dana Reyes", "admin", "dana@acme.example", "#336699"},
                                   {"u2", "Sam", "production", "sam@acme.example", std::nullopt}}));
    const TextListMap projectContacts = waitForTask(directory.projectContacts());
    EXPECT_EQ(projectContacts.value("p1"), (QStringList{"c1", "c2"}));
    // Asking for a project that the reply does not mention gives an empty list, so callers need no
    // check for the key first.
    EXPECT_TRUE(projectContacts.value("p2").isEmpty());
    EXPECT_EQ(outcomeOf(directory.deleteContact("c1")), "ok");
    EXPECT_EQ(outcomeOf(directory.deleteProject("p1")), "ok");
    EXPECT_EQ(sentBody("directory.deleteContact"), R"({"id":"c1"})");
    EXPECT_EQ(sentBody("directory.deleteProject"), R"({"id":"p1"})");

    // From here on, answers that were good above are replaced by ones of the wrong shape.
    answer("directory.projectContacts", R"({"p1":[1]})");
    EXPECT_EQ(outcomeOf(directory.projectContacts()), kUnreadable);
    // Without an email the whole list fails, so the email is required where the colour is not.
    answer("directory.members", R"([{"id":"u1","name":"Dana","role":"admin"}])");
    EXPECT_EQ(outcomeOf(directory.members()), kUnreadable);
    // A null is refused although the request itself went through, because the caller is owed the
    // saved contact's id.
    answer("directory.saveContact", "null");
    EXPECT_EQ(outcomeOf(directory.saveContact({.name = "x"})), kUnreadable);
}

} // namespace
} // namespace oz::accounting::test

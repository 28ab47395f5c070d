/*
 * Checks the audit trail tab of the settings screen: what it asks for, the order of its rows, its
 * search and sort, the tones of its actions, and what it shows on a reload, a refusal or an empty
 * trail. Most tests serve a list of events, open the tab through a helper that waits for the
 * table, and read the rows back as ids. The search narrows the events already loaded, so the
 * table's rows and count line are the evidence that it worked.
 */
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/settings/audit_log.h"
#include "accounting/src/ui/screens/settings/audit_rules.h"
#include "tests/app/accounting/ui/screens/settings/settings_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::settings_test {
namespace {

// Newest first, as the server sends them.
std::vector<AuditEvent> auditTestEvents()
{
    // The three differ in what the tests need: the first holds "ann" in its user's name alone, the
    // second has no user but holds it in its summary, and the third holds it nowhere. Ids fall
    // together with the times, so an order by id is also an order by time.
    return {auditEvent(31, QDateTime(QDate(2026, 12, 14), QTime(16, 5)), QStringLiteral("Joanna Pike"), QStringLiteral("void"),
                       QStringLiteral("Voided INV-0042")),
            auditEvent(30, QDateTime(QDate(2026, 12, 14), QTime(9, 40)), std::nullopt, QStringLiteral("lock-date"),
                       QStringLiteral("Lock date moved to 30/11/2026 by Annual close"), QStringLiteral("settings")),
            auditEvent(12, QDateTime(QDate(2026, 12, 1), QTime(8, 0)), QStringLiteral("Dana Reyes"), QStringLiteral("post"),
                       QStringLiteral("Posted BILL-0007 from Gulf Vinyl"))};
}

class AuditLogTest : public SettingsFixture
{
protected:
    // Opens the page on the audit trail, once its events are in.
    AuditLog *openAudit()
    {
        openScreen();
        screen->setTab(SettingsTab::audit);
        AuditLog *log = shownAuditLog();
        // The table exists only once the load has succeeded, so it is checked for null before the
        // load state is read. A timeout is reported, and the log is returned all the same.
        EXPECT_TRUE(oz::test::waitUntil([log] { return auditTableOf(log) && log->async()->shown() == AcAsync::Shown::content; }, 5000));
        return log;
    }

    // Empties the field and types the text key by key, as a user would, so the search reacts as it
    // does to real typing. An empty text just clears the field.
    static void search(AuditLog *log, const QString &text)
    {
        QLineEdit *input = log->searchField()->input();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Delete);
        QTest::keyClicks(input, text);
    }

    // The ids shown, top to bottom.
    static std::vector<qint64> shownIds(AuditLog *log)
    {
        std::vector<qint64> ids;
        // shownRow gives null past the last row, which ends the loop; with no rows the list is
        // empty. The table itself must already be there.
        for (int row = 0; const AuditEvent *event = auditTableOf(log)->shownRow(row); ++row)
            ids.push_back(event->id);
        return ids;
    }
};

// The page adds no order of its own: the ids come out as served, newest first.
TEST_F(AuditLogTest, TheTrailAsksForTheNewest500AndShowsThemInTheServersOrder)
{
    serveAudit(auditTestEvents());
    AuditLog *log = openAudit();
    // The limit is the whole request, with no search text in it.
    EXPECT_EQ(lastBody(QStringLiteral("audit.list")), tk::Json({{"limit", 500}}));
    EXPECT_EQ(shownIds(log), (std::vector<qint64>{31, 30, 12}));
    EXPECT_EQ(auditTableOf(log)->countLine(), "3 events");
    // The cells of event 31, in column order: time, user, action, record and summary. The action
    // is a pill whose tone follows its meaning.
    const std::vector<AcCell> cells = auditTableOf(log)->shownCells(0);
    EXPECT_EQ(cells.at(0).content, "14/12/2026 16:05");
    EXPECT_EQ(cells.at(1).kind, AcCellKind::person);
    EXPECT_EQ(cells.at(2).pill, (AcBadgeLook{"void", AcTone::negative}));
    EXPECT_EQ(cells.at(3).content, "trade_document");
    EXPECT_EQ(cells.at(4).content, "Voided INV-0042");
}

// Typing in capitals or small letters finds the same events, and the count line follows what is
// left, with its own singular. Every case replaces the text of the one before, so a search can
// widen the list again as well as narrow it.
TEST_F(AuditLogTest, TheSearchLooksInSummariesAndUserNamesOnly)
{
    serveAudit(auditTestEvents());
    AuditLog *log = openAudit();
    struct Case {
        QString typed;
        std::vector<qint64> shown;
        QString count;
    };
    for (const Case &c : {
             // "Joanna" holds "ann": found by the user's name alone.
             Case{"ANN", {31, 30}, "2 events"},
             Case{"ann", {31, 30}, "2 events"},
             // The event without a user is found through its summary.
             Case{"annual", {30}, "1 event"},
             // The record column is not searched.
             Case{"trade_document", {}, "0 events"},
             Case{"dana", {12}, "1 event"},
             Case{"", {31, 30, 12}, "3 events"},
         }) {
        SCOPED_TRACE(c.typed.toStdString());
        search(log, c.typed);
        // The text is kept in lower case, which is why "ANN" and "ann" agree.
        EXPECT_EQ(log->search(), c.typed.toLower());
        EXPECT_EQ(shownIds(log), c.shown);
        EXPECT_EQ(auditTableOf(log)->countLine(), c.count);
    }
}

// Presses on the same header go round in three steps: oldest on top, newest on top, then no sort.
TEST_F(AuditLogTest, WhenSortsByIdAscendingFirstWithTheOldestOnTop)
{
    serveAudit(auditTestEvents());
    AuditLog *log = openAudit();
    AcTable<AuditEvent> *table = auditTableOf(log);
    const auto pressHeader = [table](int column) { QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(column).center()); };
    pressHeader(0);
    EXPECT_EQ(shownIds(log), (std::vector<qint64>{12, 30, 31}));
    EXPECT_EQ(table->countLine(), "3 events · sorted by when");
    // The second press gives the same ids as the server's order, so the ids cannot tell a
    // descending sort from none. The count line can: it loses its "sorted by when" on the third
    // press.
    pressHeader(0);
    EXPECT_EQ(shownIds(log), (std::vector<qint64>{31, 30, 12}));
    pressHeader(0);
    EXPECT_EQ(table->countLine(), "3 events");
    // Details has no sort.
    pressHeader(4);
    EXPECT_EQ(table->countLine(), "3 events");
}

// Actions are matched exactly, capitals included: "void" is negative, while "Void" is neutral, as
// "backup" is.
TEST_F(AuditLogTest, ActionsAreTonedByTheirMeaning)
{
    for (const auto &[action, tone] : std::vector<std::pair<QString, AcTone>>{{"void", AcTone::negative},
                                                                               {"delete", AcTone::negative},
                                                                               {"post", AcTone::positive},
                                                                               {"pay", AcTone::positive},
                                                                               {"file", AcTone::positive},
                                                                               {"lock-date", AcTone::warning},
                                                                               {"backup", AcTone::neutral},
                                                                               {"Void", AcTone::neutral}}) {
        SCOPED_TRACE(action.toStdString());
        EXPECT_EQ(auditActionTone(action), tone);
    }
}

// New events arriving must not disturb a search in progress, but leaving the tab ends it.
TEST_F(AuditLogTest, AReloadKeepsTheSearchAndATabSwitchClearsIt)
{
    serveAudit(auditTestEvents());
    AuditLog *log = openAudit();
    search(log, QStringLiteral("ann"));
    // Of the four events now served three match "ann", where two did before, so a table of three
    // rows shows both that the reload is in and that the search still applies.
    std::vector<AuditEvent> more = auditTestEvents();
    more.insert(more.begin(), auditEvent(32, QDateTime(QDate(2026, 12, 14), QTime(17, 0)), QStringLiteral("Anna Holt"),
                                         QStringLiteral("pay"), QStringLiteral("Paid BILL-0007")));
    serveAudit(more);
    ASSERT_TRUE(books.emitChanged({QStringLiteral("audit_events")}));
    ASSERT_TRUE(oz::test::waitUntil([log] { return auditTableOf(log)->rows().size() == 3; }, 5000));
    EXPECT_EQ(log->search(), "ann");
    EXPECT_EQ(log->searchField()->input()->text(), "ann");
    EXPECT_EQ(shownIds(log), (std::vector<qint64>{32, 31, 30}));

    screen->setTab(SettingsTab::general);
    // Leaving the tab takes the log away, so the old pointer is not used after this and the log is
    // looked up again.
    EXPECT_EQ(shownAuditLog(), nullptr);
    screen->setTab(SettingsTab::audit);
    AuditLog *again = shownAuditLog();
    EXPECT_EQ(again->search(), "");
    EXPECT_EQ(again->searchField()->input()->text(), "");
    // All four rows show that the cleared search holds for the table and not just for the field.
    ASSERT_TRUE(oz::test::waitUntil([again] { return auditTableOf(again) && auditTableOf(again)->rows().size() == 4; }, 5000));
}

// The server's own message is shown, and no table is left beside it.
TEST_F(AuditLogTest, AFailedLoadShowsTheBannerInPlaceOfTheTable)
{
    // Refused before the tab opens, so the very first load fails. openAudit is not used here
    // because it waits for content.
    books.refuse(QStringLiteral("audit.list"), "The audit trail is unavailable.");
    openScreen();
    screen->setTab(SettingsTab::audit);
    AuditLog *log = shownAuditLog();
    ASSERT_TRUE(oz::test::waitUntil([log] { return log->async()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_EQ(log->async()->errorMessage(), "The audit trail is unavailable.");
    EXPECT_EQ(auditTableOf(log), nullptr);
}

// With no events served the load still succeeds, so openAudit returns and the table stands there
// with a count of zero.
TEST_F(AuditLogTest, NoEventsShowTheEmptyTable)
{
    AuditLog *log = openAudit();
    EXPECT_TRUE(auditTableOf(log)->rows().empty());
    EXPECT_EQ(auditTableOf(log)->countLine(), "0 events");
}

} // namespace
} // namespace oz::accounting::settings_test

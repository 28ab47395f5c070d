/*
 * Checks the quotes list and the rules it shares with the quote page: the state of a quote, the
 * actions it offers, sorting, search, export, the summary figures and saving as PDF. A state comes
 * from the stored status, the expiry day and the linked invoice together, so tests about states
 * also script the sales documents and wait for them. Several checks call the action and column
 * functions directly and use the screen as their parent or source of rows. Columns, figures and
 * rows are read by position, so reordering any of them means changing the indexes here.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/screens/quotes/quote_actions.h"
#include "accounting/src/ui/screens/quotes/quote_columns.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/quotes/quotes_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <algorithm>

namespace oz::accounting {
namespace {

using documents_test::document;
using quotes_test::quoteDay;
using quotes_test::quoteRow;
using quotes_test::quotesJson;

std::vector<QString> quoteLabelsOf(const std::vector<AcRowAction> &actions)
{
    std::vector<QString> labels;
    for (const AcRowAction &action : actions)
        labels.push_back(action.label);
    return labels;
}

// The default date is worked out at every call, so it is the current day of the test. The expiry
// still comes from quoteRow, 30 days from today, even when an older `date` is passed.
QJsonObject quoteWith(const QString &id, const QString &number, const QString &status, QDate date = today())
{
    QJsonObject quote = quoteRow(id, number);
    quote["status"] = status;
    quote["date"] = quoteDay(date);
    return quote;
}

class QuotesScreenTest : public quotes_test::QuotesFixture
{
protected:
    [[nodiscard]] static std::vector<QString> numbersOf(const QuotesScreen *screen)
    {
        std::vector<QString> numbers;
        for (const Quote &quote : screen->table()->rows())
            numbers.push_back(quote.number);
        return numbers;
    }

    // The open confirmation dialog, or null while there is none, which lets a test wait for it to
    // appear.
    [[nodiscard]] ModalShell *question() const { return navigator.overlay()->findChild<ModalShell *>(); }
};

TEST_F(QuotesScreenTest, StatesFollowTheExpiryDayAndTheInvoice)
{
    // The first two rows mark the edge of the expiry rule: a quote is still open on its last day
    // and expired the day after.
    QJsonObject yesterday = quoteRow("q1", "Q-1");
    yesterday["expiryDate"] = quoteDay(today().addDays(-1));
    QJsonObject lastDay = quoteRow("q2", "Q-2");
    lastDay["expiryDate"] = quoteDay(today());
    // The next two separate the kinds of invoice. A voided one leaves the quote at its stored
    // status, while a draft already makes it invoiced although the status still says open.
    QJsonObject voided = quoteWith("q3", "Q-3", "accepted");
    voided["invoiceDocumentId"] = "inv-void";
    QJsonObject draft = quoteWith("q4", "Q-4", "open");
    draft["invoiceDocumentId"] = "inv-draft";
    books.answer("quotes.list", quotesJson({yesterday, lastDay, voided, draft}));
    serve({document("inv-void", DocumentKind::invoice, DocumentStatus::voided),
           document("inv-draft", DocumentKind::invoice, DocumentStatus::draft)});
    QuotesScreen *screen = openList();
    // Until the sales documents are in, an invoice id cannot be matched to a draft or a voided
    // document, and the states below would be wrong.
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(documentsProvider(true)).value() != nullptr; }, 5000));
    settle();
    const std::vector<Quote> &rows = screen->table()->rows();
    ASSERT_EQ(rows.size(), 4U);
    const SalesDocumentMap documents = salesDocumentMap(*container.read(documentsProvider(true)).value());
    EXPECT_EQ(quoteBadge(stateOf(rows[0], documents)).label, "Expired");
    EXPECT_EQ(quoteBadge(stateOf(rows[1], documents)).label, "Open");
    EXPECT_EQ(quoteBadge(stateOf(rows[2], documents)).label, "Accepted"); // a voided invoice counts as none
    EXPECT_EQ(quoteBadge(stateOf(rows[3], documents)).label, "Invoiced");
    // The expired date is drawn in red; the open one is not.
    const auto columns = quoteColumns(std::make_shared<QuoteCellValues>(QuoteCellValues{.documents = documents}));
    EXPECT_TRUE(columns[4].cell(rows[0]).negative);
    EXPECT_FALSE(columns[4].cell(rows[1]).negative);
    // Expiring within 7 days holds the quote whose last day is today.
    EXPECT_EQ(screen->figures()->cells()[1]->kpi().value, "1");

    // The voided invoice no longer affects the badge, yet it still shapes the menu: it can be
    // viewed, and editing, status changes and deletion are not offered.
    const std::vector<QString> shortList = quoteLabelsOf(quoteActions(screen, container.ref(), rows[2], invoiceOf(rows[2], documents)));
    EXPECT_EQ(shortList, (std::vector<QString>{"Open", "View invoice N-inv-void", "Print / preview", "Save as PDF",
                                               "Duplicate as new quote"}));
    const std::vector<QString> draftList = quoteLabelsOf(quoteActions(screen, container.ref(), rows[3], invoiceOf(rows[3], documents)));
    // A draft is labelled as such instead of by a number.
    EXPECT_EQ(draftList[1], "View invoice (draft)");
}

TEST_F(QuotesScreenTest, TheMenuAndTheHeaderOfferWhatTheStoredStatusAllows)
{
    QuotesScreen *screen = openList();
    // `menu` is the row's menu in the list, `more` the entries of the More menu in the page
    // header, and `buttons` the header's buttons in order with More first.
    struct Case {
        QString status;
        bool superseded;
        std::vector<QString> menu;
        std::vector<QString> more;
        std::vector<QString> buttons;
    };
    // The last case is declined and superseded at once: it offers Reopen but neither a new
    // revision nor an invoice. A change to the order of entries fails here too, since whole lists
    // are compared.
    const std::vector<Case> cases{
        {"open", false,
         {"Open", "Edit", "Create invoice", "Mark accepted", "Mark declined", "Print / preview", "Save as PDF", "New revision",
          "Duplicate as new quote", "Delete quote…"},
         {"New revision", "Duplicate as new quote", "Mark declined", "Delete quote…"},
         {"More", "Print", "Edit", "Mark accepted", "Create invoice"}},
        {"accepted", false,
         {"Open", "Edit", "Create invoice", "Mark not accepted", "Mark declined", "Print / preview", "Save as PDF", "New revision",
          "Duplicate as new quote", "Delete quote…"},
         {"New revision", "Duplicate as new quote", "Mark declined", "Mark not accepted", "Delete quote…"},
         {"More", "Print", "Edit", "Create invoice"}},
        {"declined", true,
         {"Open", "Edit", "Reopen", "Print / preview", "Save as PDF", "Duplicate as new quote", "Delete quote…"},
         {"Duplicate as new quote", "Reopen", "Delete quote…"},
         {"More", "Print", "Edit"}},
    };
    for (const Case &c : cases) {
        // Names the status in a failure message, as the same checks run for every case.
        SCOPED_TRACE(c.status.toStdString());
        QJsonObject row = quoteWith("q1", "Q-1", c.status);
        if (c.superseded)
            row["supersededById"] = "q9";
        // Parsed from JSON like a server row, so the status and the superseding id pass through
        // the real reading code without loading the list again.
        const Quote quote = Quote::fromJson(tk::JsonNode(tk::Json::parse(QJsonDocument(row).toJson().toStdString())));
        EXPECT_EQ(quoteLabelsOf(quoteActions(screen, container.ref(), quote, nullptr)), c.menu);
        const std::vector<QWidget *> buttons = quoteViewActions(screen, container.ref(), QuoteBundle{.quote = quote}, [] {});
        std::vector<QString> labels;
        for (QWidget *button : buttons)
            labels.push_back(qobject_cast<AcMenuButton *>(button) ? qobject_cast<AcMenuButton *>(button)->trigger()->text()
                                                                 : qobject_cast<RoleButton *>(button)->text());
        EXPECT_EQ(labels, c.buttons);
        std::vector<QString> more;
        // Relies on More being the first button, which the comparison of the labels has just
        // checked.
        for (const AcMenuItem &item : qobject_cast<AcMenuButton *>(buttons[0])->items())
            more.push_back(item.label);
        EXPECT_EQ(more, c.more);
        // No layout takes the buttons in this test, so they are deleted here before the next case
        // makes its own, and after their menu items have been read.
        qDeleteAll(buttons);
    }
}

TEST_F(QuotesScreenTest, ActionsTellTheirOutcomeAndOpenWhatTheyMade)
{
    books.answer("quotes.list", quotesJson({quoteRow("q1", "Q-1")}));
    books.answer("quotes.setStatus", "null");
    books.answer("quotes.createInvoice", "\"inv-new\"");
    books.answer("quotes.duplicate", "\"q2\"");
    books.answer("autoQuotes.newRevision", "\"q3\"");
    books.answer("quotes.delete", "null");
    QuotesScreen *screen = openList();
    // A copy, not a reference into the table, whose rows may change when an action reloads the
    // list. It also keeps the status at open, so each label used below stays on offer whatever the
    // earlier steps did.
    const Quote quote = screen->table()->rows().at(0);
    // Looks the action up by label and runs it. An unknown label does nothing, and the wait for
    // its toast then fails.
    const auto run = [&](const QString &label) {
        for (const AcRowAction &action : quoteActions(screen, container.ref(), quote, nullptr))
            if (action.label == label)
                action.onTap();
    };
    // Each step has a toast of its own, so a wait cannot be met by the message left from the step
    // before.
    const std::vector<std::pair<QString, QString>> statusSteps{
        {"Mark accepted", "Q-1 accepted"}, {"Mark declined", "Q-1 marked declined"}};
    for (const auto &[label, toast] : statusSteps) {
        run(label);
        EXPECT_TRUE(oz::test::waitUntil([&] { return toastText() == toast; }, 5000)) << toastText().toStdString();
    }
    // Counted just before the copy is made, so that the new page shows as exactly one more.
    const int pages = section->depth();
    run("Duplicate as new quote");
    ASSERT_TRUE(oz::test::waitUntil([&] { return toastText() == "Copied to a new quote"; }, 5000)) << toastText().toStdString();
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->depth() == pages + 1; }, 5000)); // pushed over the list
    auto *copy = qobject_cast<QuoteViewScreen *>(section->currentPage());
    ASSERT_TRUE(copy);
    // The page opened must be that of the id the server returned, q2, and not of the quote that
    // was copied.
    EXPECT_EQ(copy->quoteId(), "q2");
    section->pop();
    settle();
    run("New revision");
    EXPECT_TRUE(oz::test::waitUntil([&] { return toastText() == "New revision of Q-1 created"; }, 5000)) << toastText().toStdString();
    run("Create invoice");
    EXPECT_TRUE(oz::test::waitUntil([&] { return toastText() == "Draft invoice created from Q-1"; }, 5000)) << toastText().toStdString();

    run("Delete quote…");
    // Deletion waits for the question to be confirmed; the other actions in this test run at once.
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }, 2000));
    QTest::mouseClick(question()->findChild<RoleButton *>("confirmButton"), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([&] { return toastText() == "Q-1 deleted"; }, 5000)) << toastText().toStdString();
    // The toast would appear for any id, since the scripted answer is fixed. This checks that the
    // request named the right quote.
    EXPECT_EQ(lastSent("quotes.delete").value("id").toString(), "q1");
}

TEST_F(QuotesScreenTest, TheListSortsSearchesCountsAndExports)
{
    QJsonObject won = quoteWith("q1", "Q-1", "accepted");
    won["contactId"] = "c2";
    won["reference"] = "PO 7";
    won["totalMinor"] = 123'450;
    QJsonObject invoiced = quoteWith("q2", "Q-2", "open");
    invoiced["invoiceDocumentId"] = "inv";
    QJsonObject lost = quoteWith("q3", "q-10", "declined");
    // Dated last year, so it stays out of the win rate although it was declined.
    QJsonObject oldLoss = quoteWith("q4", "Q-4", "declined", QDate(today().year() - 1, 6, 1));
    QJsonObject open = quoteWith("q5", "Q-5", "open");
    open["contactId"] = QJsonValue();
    books.answer("quotes.list", quotesJson({won, invoiced, lost, oldLoss, open}));
    serve({document("inv", DocumentKind::invoice, DocumentStatus::awaitingPayment)});
    QuotesScreen *screen = openList();
    // Asks the screen for its cells every time, so no pointers are kept from before the figures
    // were filled.
    const auto figures = [screen] { return screen->figures()->cells(); };
    ASSERT_TRUE(oz::test::waitUntil([&] { return figures()[3]->showsValue(); }, 5000));
    // Won are q1, accepted, and q2, invoiced; lost is q3. That makes 2 of 3, 66.7 percent, shown
    // as 67%. The open q5 is not decided yet.
    EXPECT_EQ(figures()[3]->kpi().value, "67%");
    EXPECT_EQ(figures()[3]->kpi().note, "2 of 3 decided quotes");
    // Only q5 counts as open. q2 is stored as open too, but its invoice moves it on.
    EXPECT_EQ(figures()[0]->kpi().note, "1 quote");

    // Status sorts by the declared order of the states, Customer without regard to case.
    const SalesDocumentMap documents = salesDocumentMap(*container.read(documentsProvider(true)).value());
    const auto columns = quoteColumns(std::make_shared<QuoteCellValues>(
        QuoteCellValues{.contacts = {{"c1", documents_test::contact("c1", "gulf print co")}}, .documents = documents}));
    const std::vector<Quote> listed = screen->table()->rows();
    // Takes an index into `listed`, which follows the order of the answer: 0 accepted, 1 invoiced,
    // 2 declined, 3 declined last year, 4 open.
    const auto statusKey = [&](int row) { return columns[6].sortKey(listed.at(std::size_t(row))); };
    EXPECT_LT(statusKey(4), statusKey(0)); // open < accepted
    EXPECT_LT(statusKey(0), statusKey(1)); // accepted < invoiced
    EXPECT_LT(statusKey(1), statusKey(2)); // invoiced < declined
    EXPECT_EQ(columns[1].sortKey(listed[1]), AcSortKey(QStringLiteral("gulf print co")));
    // Expired is never stored as a status, so this quote is made apart from the list to place it
    // between open and accepted.
    QJsonObject expired = quoteRow("qx", "Q-X");
    expired["expiryDate"] = quoteDay(today().addDays(-3));
    const Quote lapsed = Quote::fromJson(tk::JsonNode(tk::Json::parse(QJsonDocument(expired).toJson().toStdString())));
    EXPECT_LT(statusKey(4), columns[6].sortKey(lapsed)); // open < expired
    EXPECT_LT(columns[6].sortKey(lapsed), statusKey(0)); // expired < accepted

    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/quotes_list_light").isEmpty());
    for (const int width : {1280, 390}) {
        oz::test::PlatformLookScope look(width > 700);
        // Opens a second list above `screen` at the given width, dark when wide and light on the
        // phone. Popping it brings back the first list, which the search below uses.
        openList(width);
        EXPECT_FALSE(oz::test::snapshot(&navigator, width > 700 ? "accounting/quotes_list_dark" : "accounting/quotes_list_390").isEmpty());
        navigator.pop();
        settle();
    }

    // Matches "q-10" as well, so the search ignores case and finds the text inside a longer
    // number.
    screen->setQuery("Q-1");
    EXPECT_EQ(numbersOf(screen), (std::vector<QString>{"Q-1", "q-10"})); // in the books' order, whatever the sort
    const std::vector<AcCsvRow> rows = screen->exportRows();
    // One heading row and the two quotes that match; the export follows the search and leaves out
    // the rest.
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_EQ(rows[0].at(0).toString(), "Number");
    EXPECT_EQ(rows[1].at(1).toString(), "Marina Signs LLC");
    // 123'450 minor units, written without a thousands separator.
    EXPECT_EQ(rows[1].at(7).toString(), "1234.50");
    EXPECT_EQ(rows[1].at(8).toString(), "Accepted");
    // The text for a search without results differs from that of a book with no quotes at all.
    screen->setQuery("nothing like it");
    EXPECT_EQ(screen->emptyTitle(), "No quotes match these filters");
}

TEST_F(QuotesScreenTest, SaveAsPdfSuggestsTheNumberAndACancelShowsNothing)
{
    books.answer("settings.logo", "null");
    QuotesScreen *screen = openList();
    // No path stands for a user who closes the save dialog without choosing one.
    host.setSavePath(std::nullopt);
    // A number's slashes are part of its name, not folders.
    for (const auto &[number, suggested] : {std::pair{"Q-1", "Q-1.pdf"}, std::pair{"Q/2026/7", "Q-2026-7.pdf"}}) {
        const QJsonObject row = quoteRow("q1", QString::fromLatin1(number));
        const Quote quote = Quote::fromJson(tk::JsonNode(tk::Json::parse(QJsonDocument(row).toJson().toStdString())));
        // Runs the export to its end, so the dialog it asked for is on record when the next lines
        // read the latest one.
        oz::test::waitForTask(quotePdf(screen, container.ref(), QuoteBundle{.quote = quote}, true));
        ASSERT_FALSE(host.fileDialogs().empty());
        EXPECT_EQ(host.fileDialogs().back().suggestedName, suggested);
    }
    // Cancelling is not a failure, so after both runs there must be neither a success nor an error
    // toast.
    EXPECT_EQ(shownAcToast(), nullptr);
    // At least one request: the document asks for the logo even when nothing gets saved in the
    // end, and the test leaves open whether the second run asks again.
    EXPECT_GE(books.sent("settings.logo"), 1);
}

TEST_F(QuotesScreenTest, AnEmptyBookSaysSoAndFiguresWaitForTheSalesDocuments)
{
    // The request is taken but gets no answer, so the sales documents stay in loading for the
    // whole test. It is set before the list opens, which is when they are asked for.
    books.server.route("POST", "/accounting/rpc/documents.list",
                       [](const oz::test::RecordedRequest &) { return oz::test::ScriptedReply::silent(); });
    QuotesScreen *screen = openList();
    EXPECT_EQ(screen->emptyTitle(), "No quotes yet");
    // Without the documents nobody can tell which quotes are invoiced, so no cell may show a
    // number yet, not even a zero for the empty list.
    for (const AcKpiStrip::Cell *cell : screen->figures()->cells())
        EXPECT_FALSE(cell->showsValue());
}

} // namespace
} // namespace oz::accounting

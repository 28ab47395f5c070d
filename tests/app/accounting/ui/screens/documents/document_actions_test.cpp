/*
 * Checks the actions offered on a document row and what they do: which entries appear for a kind
 * and status, and how posting, voiding, duplicating and saving a PDF run. The tests call
 * documentActions() or the action's own function with a document built in memory, over an open
 * DocumentsScreen. They then judge the result by the toast, the open question, the section's depth
 * and the number of requests the local server received. Server answers have to be set before the
 * action that asks for them.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/screens/documents/document_actions.h"
#include "accounting/src/ui/screens/documents/document_editor_screen.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/launch.h>

#include <QDir>
#include <QLabel>

namespace oz::accounting {
namespace {

using documents_test::document;
using namespace std::chrono_literals;

// Keeps the order of the actions, so comparing the result with a list checks the order of the menu
// as well as its entries.
std::vector<QString> actionLabelsOf(const std::vector<AcRowAction> &actions)
{
    std::vector<QString> labels;
    for (const AcRowAction &action : actions)
        labels.push_back(action.label);
    return labels;
}

class DocumentActionsTest : public documents_test::DocumentsFixture
{
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        serve({});
        screen = new DocumentsScreen(container.ref(), true);
        show(screen);
    }

    // The row goes straight to documentActions(), so it need not be among the documents the screen
    // lists.
    [[nodiscard]] std::vector<QString> labelsFor(const TradeDocument &row)
    {
        return actionLabelsOf(documentActions(screen, container.ref(), row));
    }

    [[nodiscard]] ModalShell *question() const { return navigator.overlay()->findChild<ModalShell *>(); }

    // Waits for the question itself, so it can be called right after a launch. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void answerQuestion(bool confirm)
    {
        ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }, 2000));
        auto *button = question()->findChild<RoleButton *>(confirm ? "confirmButton" : "cancelButton");
        ASSERT_TRUE(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    DocumentsScreen *screen = nullptr;
};

TEST_F(DocumentActionsTest, TheEntriesFollowTheStatusAndTheKind)
{
    EXPECT_EQ(labelsFor(document("d", DocumentKind::invoice, DocumentStatus::draft)),
              (std::vector<QString>{"Open", "Edit", "Approve & post", "Print / preview", "Save as PDF", "Delete draft"}));
    TradeDocument paid = document("p", DocumentKind::invoice, DocumentStatus::paid);
    // With a journal entry id set, the expected list holds "View journal entry"; the credit note
    // below sets none and its list lacks it.
    paid.journalEntryId = QStringLiteral("je-1");
    EXPECT_EQ(labelsFor(paid), (std::vector<QString>{"Open", "Print / preview", "Save as PDF", "Duplicate as new draft",
                                                     "View journal entry", "Void document…"}));
    // A voided document can still be printed, saved and duplicated, but not voided again.
    EXPECT_EQ(labelsFor(document("v", DocumentKind::invoice, DocumentStatus::voided)),
              (std::vector<QString>{"Open", "Print / preview", "Save as PDF", "Duplicate as new draft"}));
    EXPECT_EQ(labelsFor(document("c", DocumentKind::creditNote, DocumentStatus::partiallyPaid, 500, 100)),
              (std::vector<QString>{"Open", "Record refund", "Apply credit", "Print / preview", "Save as PDF",
                                    "Duplicate as new draft", "Void document…"}));
    // Expenses and receipts are offered neither a payment nor a credit, even with the status
    // awaitingPayment.
    for (const DocumentKind cash : {DocumentKind::expense, DocumentKind::receipt}) {
        const std::vector<QString> labels = labelsFor(document("x", cash, DocumentStatus::awaitingPayment));
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "Record payment"), 0);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "Apply credit"), 0);
    }
    // In a draft's list the last entry is "Delete draft", the one marked destructive, and the
    // first is "Open".
    const std::vector<AcRowAction> draft = documentActions(screen, container.ref(),
                                                           document("d", DocumentKind::invoice, DocumentStatus::draft));
    EXPECT_TRUE(draft.back().destructive);
    EXPECT_FALSE(draft.front().destructive);
}

TEST_F(DocumentActionsTest, PostingMoneyReceivedSaysSoByItsLabel)
{
    const TradeDocument receipt = document("r", DocumentKind::receipt, DocumentStatus::draft);
    // rowsJson() gives an array, while posting is answered with a single document; cutting the
    // first and last characters turns [{…}] into {…}.
    books.answer("documents.post", documents_test::rowsJson(std::vector{receipt}).mid(1).chopped(1));
    EXPECT_TRUE(oz::test::waitForTask(postDocument(screen, container.ref(), receipt)));
    EXPECT_EQ(toastText(), "Money received posted");
}

TEST_F(DocumentActionsTest, VoidingAsksWithTheIssueDateAndCallsOnlyOnceConfirmed)
{
    TradeDocument invoice = document("i", DocumentKind::invoice, DocumentStatus::awaitingPayment);
    invoice.number = QStringLiteral("INV-1");
    invoice.issueDate = QDateTime(QDate(2025, 2, 3), QTime());
    books.answer("documents.voidDocument", "null");
    // Launched rather than waited for, because the task cannot finish until the test has answered
    // its question.
    tk::launch(screen, voidDocument(screen, container.ref(), invoice));
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }, 2000));
    // The expected day goes through formatDay() too, so the test pins which date is named and not
    // how dates are written.
    EXPECT_EQ(question()->findChild<QLabel *>("message")->text(),
              "A reversing journal will be posted on " + formatDay(QDate(2025, 2, 3)) +
                  " and any stock movements reversed. The document stays on record, marked void.");
    const QList<QLabel *> labels = question()->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *l) { return l->text() == "Void INV-1?"; }));
    // Checked while the question is still open: nothing may be sent before the answer.
    EXPECT_EQ(books.sent("documents.voidDocument"), 0);
    answerQuestion(true);
    ASSERT_TRUE(oz::test::waitUntil([this] { return toastText() == "INV-1 voided"; }, 5000)) << toastText().toStdString();
    EXPECT_EQ(books.sent("documents.voidDocument"), 1);

    // The same invoice value is used again, as voiding did not change the test's own copy. The
    // count must stay at the 1 of the confirmed call.
    tk::launch(screen, voidDocument(screen, container.ref(), invoice));
    answerQuestion(false);
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent("documents.voidDocument"), 1) << "a declined question sends nothing";
}

TEST_F(DocumentActionsTest, ADoubleClickOnDuplicateMakesOneDraftAndOpensItsEditor)
{
    books.answer("documents.duplicate", R"("new-7")");
    const TradeDocument paid = document("p", DocumentKind::invoice, DocumentStatus::paid);
    const std::vector<AcRowAction> actions = documentActions(screen, container.ref(), paid);
    const auto duplicate =
        std::find_if(actions.begin(), actions.end(), [](const AcRowAction &a) { return a.label == "Duplicate as new draft"; });
    ASSERT_NE(duplicate, actions.end());
    // Both taps come with no event loop turn written between them, so the second arrives before
    // the test has waited for the first to finish.
    duplicate->onTap();
    duplicate->onTap();
    // Depth 2 is the list with one editor over it. It is checked again once the queue is idle,
    // when a late second editor would have made it 3.
    ASSERT_TRUE(oz::test::waitUntil([this] { return section->depth() == 2; }, 5000));
    const auto *editor = qobject_cast<const DocumentEditorScreen *>(section->currentPage());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->args().documentId, "new-7");
    EXPECT_EQ(toastText(), "Copied to a new draft");
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent("documents.duplicate"), 1);
    EXPECT_EQ(section->depth(), 2);
}

TEST_F(DocumentActionsTest, ADraftsPdfIsSuggestedAsDraftPdfAndACancelShowsNothing)
{
    // The settings must have arrived first, because the value is dereferenced below.
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(settingsProvider).value() != nullptr; }, 5000));
    DocumentBundle bundle{.document = document("d", DocumentKind::invoice, DocumentStatus::draft)};
    const BookSettings settings = *container.read(settingsProvider).value();
    // No save path stands for a cancelled file dialog: the dialog is still recorded with its
    // suggested name, but no toast may follow.
    host.setSavePath(std::nullopt);
    oz::test::waitForTask(documentPdf(screen, container.ref(), bundle, settings, true));
    ASSERT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(host.fileDialogs()[0].suggestedName, "draft.pdf");
    EXPECT_EQ(shownAcToast(), nullptr);

    const QString path = QDir(host.documentsPath()).filePath("draft.pdf");
    host.setSavePath(path);
    oz::test::waitForTask(documentPdf(screen, container.ref(), bundle, settings, true));
    EXPECT_EQ(toastText(), "Saved " + path);
    // Reading the file back shows that the toast speaks of a file that was really written; a PDF
    // begins with the marker %PDF.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
}

} // namespace
} // namespace oz::accounting

/*
 * Exercises the dialog that generates a quote from a project's tasks, from loading the projects to
 * closing with a quote id. openDialog shows it on a page and keeps the future it returns in
 * result; a test then waits with loaded, picks a project, waits with tasksShown, and only then
 * reads or changes the selection. The server's answers are scripted by name, and each must be set
 * before the step that asks for it. The outcome is read from the future, from the toast and from
 * the body of the last generate request.
 */
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/quotes/generate_quote_dialog.h"
#include "accounting/src/ui/screens/quotes/quote_task_row.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace oz::accounting {
namespace {

// One project has a client and the other has null for it, so both forms are parsed when the dialog
// loads.
constexpr const char *kQuotableProjects =
    R"([{"id":"wp1","name":"Mall fit-out","clientId":"c1","clientName":"Gulf Print Co","uncovered":3,"withoutProduct":1},)"
    R"({"id":"wp2","name":"Kiosk","clientId":null,"clientName":null,"uncovered":1,"withoutProduct":0}])";

// Tests pick a project by passing this value directly, so it need not be among the projects
// served: wpA and wpB are not. The client id is what decides whether a quote can be generated.
QuotableProject generateProject(const QString &id, std::optional<QString> clientId)
{
    return {.id = id, .name = id, .clientId = std::move(clientId)};
}

class GenerateQuoteDialogTest : public documents_test::DocumentsFixture
{
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        books.answer("autoQuotes.projects", kQuotableProjects);
        // The second preset has no amount, so loading also covers a preset without a price.
        books.answer("autoQuotes.transportPresets", R"([{"code":"van","label":"Van","amountMinor":15000},{"code":"own","label":"Own"}])");
    }

    GenerateQuoteDialog *openDialog()
    {
        auto *page = new QWidget;
        show(page);
        // The future is kept in the fixture so that it outlives this call; a test can wait on it
        // later to learn how the dialog closed.
        result.emplace(showGenerateQuoteDialog(page));
        GenerateQuoteDialog *found = nullptr;
        // Opening is asynchronous, so the dialog is searched for until it turns up. After a
        // timeout the failure is recorded and null is returned.
        EXPECT_TRUE(oz::test::waitUntil([&] {
            found = navigator.findChild<GenerateQuoteDialog *>();
            return found != nullptr;
        }, 5000));
        return found;
    }

    static bool loaded(GenerateQuoteDialog *dialog)
    {
        return oz::test::waitUntil([dialog] { return dialog->loaded(); }, 5000);
    }

    static bool tasksShown(GenerateQuoteDialog *dialog)
    {
        // The tasks have no value until the answer for the chosen project is in, so an empty list
        // counts as shown and a pending one does not.
        return oz::test::waitUntil([dialog] { return dialog->tasks().has_value(); }, 5000);
    }

    [[nodiscard]] QJsonObject lastGenerate() const
    {
        const auto &requests = books.server.requests();
        // Searched from the newest request back, so that after several attempts the latest one is
        // returned. Without any generate request the object is empty.
        for (auto request = requests.rbegin(); request != requests.rend(); ++request)
            if (request->path.endsWith("/autoQuotes.generate"))
                return QJsonDocument::fromJson(request->body).object();
        return {};
    }

    std::optional<tk::Future<std::optional<QString>>> result;
};

TEST_F(GenerateQuoteDialogTest, AProjectWithoutAClientWarnsAndCannotGenerate)
{
    books.answer("autoQuotes.uncovered", R"([{"taskId":7,"name":"Shop sign","ready":true,"reason":null}])");
    GenerateQuoteDialog *dialog = openDialog();
    ASSERT_TRUE(loaded(dialog));
    // isVisibleTo asks whether the banner would show if the dialog did, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(dialog->noClientBanner()->isVisibleTo(dialog->dialog()));
    dialog->pickProject(generateProject("wp2", std::nullopt));
    ASSERT_TRUE(tasksShown(dialog));
    EXPECT_TRUE(dialog->noClientBanner()->isVisibleTo(dialog->dialog()));
    // The ready task is ticked as usual, which leaves the missing client as the reason for the
    // disabled button.
    EXPECT_EQ(dialog->selection(), std::vector<qint64>{7});
    EXPECT_FALSE(dialog->generateButton()->isEnabled()) << "no client, whatever is ticked";
}

TEST_F(GenerateQuoteDialogTest, OnlyTheLastChosenProjectsTasksShowWithTheReadyOnesTicked)
{
    // One route answers both projects, told apart by the id in the request body, because a fixed
    // answer could not make the first reply later than the second.
    books.server.route("POST", "/accounting/rpc/autoQuotes.uncovered", [](const oz::test::RecordedRequest &request) {
        const bool first = QJsonDocument::fromJson(request.body).object().value("workspaceProjectId").toString() == "wpA";
        auto reply = oz::test::ScriptedReply::json(
            200, first ? R"({"result":[{"taskId":1,"name":"A task","ready":true,"reason":null}]})"
                       : R"({"result":[{"taskId":5,"name":"No size","ready":false,"reason":"No size"},)"
                         R"({"taskId":6,"name":"Banner","ready":true,"reason":null},{"taskId":8,"name":"Flag","ready":true,"reason":null}]})");
        // The first project's tasks come once the second's are shown.
        return first ? oz::test::ScriptedReply::heldBack(reply) : reply;
    });
    GenerateQuoteDialog *dialog = openDialog();
    ASSERT_TRUE(loaded(dialog));
    dialog->pickProject(generateProject("wpA", "c1"));
    dialog->pickProject(generateProject("wpB", "c1"));
    ASSERT_TRUE(tasksShown(dialog));
    // Proves that the first project's answer is still outstanding, so releasing it really does
    // deliver it late.
    ASSERT_EQ(books.server.heldCount(), 1);
    books.server.releaseHeld();
    std::vector<qint64> shown;
    for (const QuoteTaskRow *row : dialog->dialog()->findChildren<QuoteTaskRow *>())
        shown.push_back(row->taskId());
    // The server sent 5, 6, 8. Task 5 is not ready and moves to the end, while 6 and 8 keep their
    // order.
    EXPECT_EQ(shown, (std::vector<qint64>{6, 8, 5})) << "ready tasks first";
    EXPECT_EQ(dialog->selection(), (std::vector<qint64>{6, 8}));
    // The wait is meant to run out: it keeps events flowing for 800 ms so that the released answer
    // can arrive, and had it been taken up, task 1 would be ticked.
    EXPECT_FALSE(oz::test::waitUntil([dialog] { return dialog->selection() == std::vector<qint64>{1}; }, 800))
        << "the late answer for the first project is dropped";

    for (QuoteTaskRow *row : dialog->dialog()->findChildren<QuoteTaskRow *>())
        EXPECT_EQ(row->canToggle(), row->taskId() != 5);
    // Unticking 6 leaves 8, and ticking it again puts it at the end, giving 8, 6.
    dialog->toggleTask(6);
    dialog->toggleTask(6);
    EXPECT_EQ(dialog->selection(), (std::vector<qint64>{8, 6})) << "kept in the order chosen";
    EXPECT_TRUE(dialog->generateButton()->isEnabled());
    dialog->toggleTask(8);
    dialog->toggleTask(6);
    EXPECT_FALSE(dialog->generateButton()->isEnabled());
    // Nothing is ticked at this point. The clicks go down the rows as shown, 6, 8, 5, so the
    // selection comes back as 6, 8.
    for (QuoteTaskRow *row : dialog->dialog()->findChildren<QuoteTaskRow *>()) {
        EXPECT_FALSE(row->isTicked());
        QTest::mouseClick(row, Qt::LeftButton);
    }
    EXPECT_EQ(dialog->selection(), (std::vector<qint64>{6, 8})) << "a click ticks a ready task; one that is not ready does nothing";
    for (const QuoteTaskRow *row : dialog->dialog()->findChildren<QuoteTaskRow *>())
        EXPECT_EQ(row->isTicked(), row->taskId() != 5);
}

TEST_F(GenerateQuoteDialogTest, GeneratingSendsTheChoicesAndClosesWithTheNewQuote)
{
    books.answer("autoQuotes.uncovered", R"([{"taskId":6,"name":"Banner","ready":true,"reason":null}])");
    books.answer("autoQuotes.generate", R"({"quoteId":"q9","kind":"add_on","skipped":[{"taskId":8,"name":"Flag","reason":"No size"}]})");
    GenerateQuoteDialog *dialog = openDialog();
    ASSERT_TRUE(loaded(dialog));
    dialog->pickProject(generateProject("wp1", "c1"));
    ASSERT_TRUE(tasksShown(dialog));
    // The reference and the discount are filled with input that is no use, and the transport is
    // left unchosen, to see what is sent in their place.
    dialog->referenceField()->setText("   ");
    dialog->discountField()->setText("x");
    dialog->generateButton()->click();
    EXPECT_EQ(oz::test::waitForFuture(*result), std::optional<QString>("q9"));
    // The toast takes its first words from the kind, add_on, and its count from the one entry in
    // skipped.
    EXPECT_EQ(toastText(), "Add-on quote generated · 1 task left out");
    const QJsonObject sent = lastGenerate();
    EXPECT_EQ(sent.value("workspaceProjectId").toString(), "wp1");
    EXPECT_EQ(sent.value("taskIds").toArray(), QJsonArray{6});
    // A missing key would read as undefined, for which isNull is false, so this also shows that
    // the key is sent with an explicit null.
    EXPECT_TRUE(sent.value("reference").isNull()) << "a reference of blanks is none";
    EXPECT_EQ(sent.value("discountPercent").toDouble(), 0) << "a discount that is no number is 0";
    EXPECT_TRUE(sent.value("transportPreset").isNull());
}

// An answer without a quote id is not a refusal by the server, yet it is shown as an error and
// must not close the dialog. Both cases run on the same open dialog, which also shows that it can
// be used again.
TEST_F(GenerateQuoteDialogTest, WithoutAQuoteIdItSaysWhyAndStaysOpen)
{
    struct Case {
        const char *name;
        QByteArray result;
        QString toast;
    };
    const std::vector<Case> cases{
        {"a_task_skipped", R"({"quoteId":null,"kind":null,"skipped":[{"taskId":8,"name":"Flag","reason":"No size"}]})", "Nothing could be quoted. Flag: No size"},
        {"nothing_left", R"({"quoteId":null,"kind":null,"skipped":[]})", "Nothing to quote: every task is already on a quote."},
    };
    books.answer("autoQuotes.uncovered", R"([{"taskId":6,"name":"Banner","ready":true,"reason":null}])");
    GenerateQuoteDialog *dialog = openDialog();
    ASSERT_TRUE(loaded(dialog));
    dialog->pickProject(generateProject("wp1", "c1"));
    ASSERT_TRUE(tasksShown(dialog));
    dialog->transportField()->setValue("van");
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        books.answer("autoQuotes.generate", row.result);
        dialog->generateButton()->click();
        // The two messages differ, so a toast left over from the first case cannot satisfy the
        // wait in the second.
        ASSERT_TRUE(oz::test::waitUntil([&] { return toastText() == row.toast; }, 5000)) << toastText().toStdString();
        EXPECT_TRUE(isAcErrorToast(*shownAcToast()));
        EXPECT_EQ(navigator.findChild<GenerateQuoteDialog *>(), dialog) << "the dialog stays with its choices";
        // The next round clicks this same button, so it must have become enabled again first.
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->generateButton()->isEnabled(); }, 5000));
    }
}

TEST_F(GenerateQuoteDialogTest, AFailedLoadSaysSoAndTriesAgain)
{
    books.refuse("autoQuotes.projects", "The workspace is unreachable.");
    GenerateQuoteDialog *dialog = openDialog();
    // With the projects refused the dialog does not finish loading, so the test waits for the
    // failure banner instead of calling loaded.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->dialog()->findChild<AcBanner *>("generateQuoteLoadFailure") != nullptr; }, 5000));
    EXPECT_EQ(dialog->dialog()->findChild<AcBanner *>("generateQuoteLoadFailure")->message(), "The workspace is unreachable.");
    // Set before the click, because the retry asks for the projects again.
    books.answer("autoQuotes.projects", kQuotableProjects);
    dialog->dialog()->findChild<RoleButton *>("generateQuoteRetry")->click();
    ASSERT_TRUE(loaded(dialog));
    EXPECT_EQ(dialog->dialog()->findChild<RoleButton *>("generateQuoteCancel")->isEnabled(), true);
    dialog->dialog()->findChild<RoleButton *>("generateQuoteCancel")->click();
    // Cancelling completes the future too, with no quote id, so whoever waits on it is told that
    // nothing was generated.
    EXPECT_EQ(oz::test::waitForFuture(*result), std::nullopt);
}

} // namespace
} // namespace oz::accounting

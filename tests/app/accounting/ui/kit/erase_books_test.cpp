/*
 * Drives the erase link and its dialog against a scripted server and checks what the user sees,
 * what is posted and which safety copies remain on disk. The tests script the server's answers
 * first, then open the dialog, through openFor or, in one test, from a link placed in a whole
 * module. The erase button needs two things at once, a ticked box and the right words in the
 * field, so the tests vary one while the other holds. After the press they wait for a toast or a
 * page before they read requests and files, because the erase finishes asynchronously.
 */
#include "accounting/src/ui/kit/erase_books_link.h"

#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/erase_dialog.h"
#include "accounting/src/ui/screens/setup/setup_screen.h"
#include "accounting/src/ui/shell/accounting_module.h"
#include "tests/app/accounting/ui/kit/settings_page_fixture.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::test {
namespace {

const QString kErasePath = QStringLiteral("/accounting/erase");

class EraseBooksTest : public SettingsPageTest
{
protected:
    // Opens the dialog from the link once the settings name the company `companyName`.
    EraseDialog *openFor(const QString &companyName)
    {
        // Scripted before the watch below, so that the settings load already finds its answer.
        books.answer(QStringLiteral("settings.load"), settingsResult(true, companyName));
        // The settings form watches them, as the settings page does.
        container.ref().watch(settingsProvider, page, [](const tk::AsyncValue<BookSettings> &) {});
        // An EXPECT and not an ASSERT, because a googletest ASSERT can only return from a void
        // function; after a timeout the helper records the failure and carries on.
        EXPECT_TRUE(oz::test::waitUntil([this] { return container.read(settingsProvider).value() != nullptr; }, 5000));
        link = place(new EraseBooksLink(container.ref()));
        press(link->button());
        ModalShell *dialog = waitForDialog();
        // Null when no dialog came up or it holds no EraseDialog, so callers assert on the result
        // before they use it.
        return dialog ? dialog->findChild<EraseDialog *>() : nullptr;
    }

    // A missing label gives a text that matches no expected sentence, so the test fails on a
    // readable comparison instead of crashing on null.
    static QString fieldLabel(const EraseDialog *erase)
    {
        const auto *label = erase->confirmField()->findChild<QLabel *>(QStringLiteral("acFieldLabel"));
        return label ? label->text() : QStringLiteral("<no label>");
    }

    // Set by openFor on each call. It stays null in the test that builds its own link inside a
    // module.
    EraseBooksLink *link = nullptr;
};

TEST_F(EraseBooksTest, TheNameMatchesWhateverItsSpacingAndCaseOnlyOnceTheBoxIsTicked)
{
    books.server.route("POST", kErasePath, oz::test::ScriptedReply::json(200, R"({"result":{"projects":2}})"));
    EraseDialog *erase = openFor(QStringLiteral("Acme  Print"));
    ASSERT_TRUE(erase);
    EXPECT_EQ(erase->dialog()->title(), "Erase all accounting data");
    EXPECT_EQ(erase->dialog()->subtitle(), "This can't be undone");
    // The label quotes the name with both of its inner spaces, while the comparison below accepts
    // a single one.
    EXPECT_EQ(fieldLabel(erase), "Type the company name \"Acme  Print\" to confirm");

    // Matches "Acme  Print" once the outer spaces are dropped, the inner run counts as one space
    // and case is ignored, so only the unticked box can hold the button back here.
    type(erase->confirmField(), QStringLiteral("  acme print "));
    EXPECT_FALSE(erase->eraseButton()->isEnabled()) << "the box is not ticked";
    // The click lands on the text beside the box, which has to tick it as well.
    kit_test::click(part<QWidget>(erase->dialog(), "eraseAcknowledgeText"));
    EXPECT_TRUE(erase->isAcknowledged());
    EXPECT_TRUE(erase->eraseButton()->isEnabled());
    // One letter too many, with the box still ticked, shows that the name is compared whole and
    // not as a prefix.
    type(erase->confirmField(), QStringLiteral("acme prints"));
    EXPECT_FALSE(erase->eraseButton()->isEnabled());
    type(erase->confirmField(), QStringLiteral("  acme print "));

    press(erase->eraseButton());
    // Only the start of the toast is awaited, because its end holds the path of the safety copy,
    // which is read from the folder afterwards.
    ASSERT_TRUE(oz::test::waitUntil([&] { return toastText().startsWith("All accounting data erased."); }, 10000));
    // The body carries what was typed, trimmed but still in lower case, and not the stored company
    // name.
    EXPECT_EQ(books.server.requests().back().body, R"({"confirmName":"acme print"})");
    const QStringList copies = safetyCopies(QStringLiteral("erase"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(toastText(), "All accounting data erased. A copy of the books as they were is saved at " + copies[0]);
    EXPECT_LT(postedPaths().indexOf("/accounting/rpc/audit.backup"), postedPaths().indexOf(kErasePath))
        << "the safety copy comes first";
}

TEST_F(EraseBooksTest, BooksWithoutANameTakeEraseInAnyCase)
{
    EraseDialog *erase = openFor(QString());
    ASSERT_TRUE(erase);
    EXPECT_EQ(fieldLabel(erase), "Type ERASE to confirm");
    // The box stays ticked through the loop and the "erased" check, so there the typed word alone
    // decides.
    erase->toggleAcknowledged();
    for (const char *typed : {" erase ", "ERASE", "ErAsE"}) {
        type(erase->confirmField(), QString::fromUtf8(typed));
        EXPECT_TRUE(erase->eraseButton()->isEnabled()) << typed;
    }
    type(erase->confirmField(), QStringLiteral("erased"));
    EXPECT_FALSE(erase->eraseButton()->isEnabled());
    erase->toggleAcknowledged();
    type(erase->confirmField(), QStringLiteral("erase"));
    EXPECT_FALSE(erase->eraseButton()->isEnabled()) << "untick the box and the word alone does not do";
}

TEST_F(EraseBooksTest, ARefusedEraseDeletesItsSafetyCopy)
{
    // The 403 stands for a refusal by the server after the dialog has already accepted the name.
    books.server.route("POST", kErasePath, oz::test::ScriptedReply::json(403, R"({"message":"The name doesn't match."})"));
    EraseDialog *erase = openFor(QStringLiteral("Acme Signs"));
    ASSERT_TRUE(erase);
    erase->toggleAcknowledged();
    type(erase->confirmField(), QStringLiteral("Acme Signs"));
    press(erase->eraseButton());
    EXPECT_TRUE(waitForToast("The name doesn't match."));
    EXPECT_EQ(safetyCopies(QStringLiteral("erase")), QStringList());
    // The link must leave its busy state after a refusal as well, or the user could not try again.
    EXPECT_FALSE(link->button()->isBusy());
}

TEST_F(EraseBooksTest, AfterAnEraseTheReloadedSettingsBringTheSetupPage)
{
    books.answer(QStringLiteral("settings.load"), settingsResult(true, QStringLiteral("Acme Signs")));
    // The settings answer is swapped inside the handler, so loads before the erase see books that
    // are set up and loads after it see books that are not. The reply's "touched" list names the
    // settings as changed.
    books.server.route("POST", kErasePath, [this](const oz::test::RecordedRequest &) {
        books.answer(QStringLiteral("settings.load"), settingsResult(false, QString()));
        return oz::test::ScriptedReply::json(200, R"({"result":{"projects":0},"touched":["settings"]})");
    });
    auto *module = new AccountingModule(books.session());
    navigator.push(module, QStringLiteral("/accounting/module"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return module->root()->shown() == AcAsync::Shown::content; }, 5000));
    // Rules out a setup page that was there from the start, so its appearance at the end is due to
    // the erase.
    ASSERT_FALSE(qobject_cast<SetupScreen *>(module->root()->content()));

    // Built on the module's own container, not the fixture's, so that the erase acts on the same
    // settings the module's root shows.
    auto *erase = new EraseBooksLink(module->container().ref(), module);
    erase->show();
    press(erase->button());
    ModalShell *dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    auto *asked = dialog->findChild<EraseDialog *>();
    asked->toggleAcknowledged();
    type(asked->confirmField(), QStringLiteral("acme signs"));
    press(asked->eraseButton());

    EXPECT_TRUE(oz::test::waitUntil([&] { return qobject_cast<SetupScreen *>(module->root()->content()) != nullptr; }, 10000));
    EXPECT_TRUE(toastText().startsWith("All accounting data erased."));
}

TEST_F(EraseBooksTest, PicturesOfTheEraseDialogInBothPalettes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Created before the dialog opens and kept until the end of the pass, so the dialog is
        // built and painted in that palette.
        oz::test::PlatformLookScope look(dark);
        EraseDialog *erase = openFor(QStringLiteral("Acme Signs"));
        ASSERT_TRUE(erase);
        erase->toggleAcknowledged();
        type(erase->confirmField(), QStringLiteral("Acme Signs"));
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/erase_dialog") + (dark ? "_dark" : "_light")).isEmpty());
        QTest::keyClick(erase->dialog(), Qt::Key_Escape);
        // The next pass looks for a dialog again, so this one must be gone first or it could be
        // found in its place.
        ASSERT_TRUE(oz::test::waitUntil([&] { return shownDialog() == nullptr; }, 5000));
        // openFor makes a new link on each pass, so the old one is removed here.
        delete link;
    }
}

} // namespace
} // namespace oz::accounting::test

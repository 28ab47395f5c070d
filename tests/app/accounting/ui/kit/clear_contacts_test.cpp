/*
 * Opens the dialog for clearing customers and suppliers from its link, against a scripted server,
 * and checks the counts, the typed confirmation, the request sent and the safety copy around it.
 * openWith scripts the preview, places the link, presses it and waits until the preview has
 * loaded; tests then find the dialog's parts by object name. The preview has to be scripted before
 * the press, as that is what asks for it. A test that opens the dialog again first closes the old
 * one and deletes `link`.
 */
#include "accounting/src/ui/kit/clear_contacts_link.h"

#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_choice_card.h"
#include "accounting/src/ui/kit/clear_contacts_dialog.h"
#include "tests/app/accounting/ui/kit/settings_page_fixture.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting::test {
namespace {

const QString kClearPath = QStringLiteral("/accounting/clear-contacts");

// A preview of `total` contacts: the free ones, those with history and the clients on projects,
// named A, B, C ... in each list.
QByteArray previewOf(int total, int free, int inBooks, int onProjects)
{
    // The prefix keeps ids apart between lists (f0, b0, p0), while names start again at A in each.
    // `count` should stay within 26 to get letters.
    const auto candidates = [](const char *prefix, int count) {
        tk::Json list = tk::Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"id", std::string(prefix) + std::to_string(i)}, {"name", std::string(1, char('A' + i))}});
        return list;
    };
    const tk::Json preview{{"total", total},
                           {"free", candidates("f", free)},
                           {"inBooks", candidates("b", inBooks)},
                           {"onProjects", candidates("p", onProjects)}};
    return QByteArray::fromStdString(preview.dump());
}

class ClearContactsTest : public SettingsPageTest
{
protected:
    // Opens the dialog from the link once the preview answers `preview`.
    ClearContactsDialog *openWith(const QByteArray &preview)
    {
        // Has to come before the press below, which makes the dialog fetch its preview.
        books.answer(QStringLiteral("directory.clearPreview"), preview);
        link = place(new ClearContactsLink(container.ref()));
        press(link->button());
        ModalShell *dialog = waitForDialog();
        // Fatal assertions need a void function, so this returns null and callers check it with
        // ASSERT_TRUE.
        if (!dialog)
            return nullptr;
        auto *clear = dialog->findChild<ClearContactsDialog *>();
        // A failed preview ends the wait too, since it only waits for the spinner to go.
        EXPECT_TRUE(oz::test::waitUntil([clear] { return clear->preview()->shown() != AcAsync::Shown::spinner; }, 5000));
        // Laid out, as the user sees it before tapping.
        EXPECT_TRUE(oz::test::runUntilIdle());
        return clear;
    }

    static QString outcomeText(const ClearContactsDialog *clear)
    {
        const auto *box = part<AcBanner>(clear->dialog(), "clearContactsOutcome");
        // A missing box gives a text that shows up in the failed comparison instead of a null
        // dereference.
        return box ? box->message() : QStringLiteral("<no box>");
    }

    // Cards share one object name, so they are told apart by accessible name, and only within
    // `group`, because "Archive them" appears in both groups. Null if no card has the title.
    static AcChoiceCard *card(const ClearContactsDialog *clear, const char *group, const QString &title)
    {
        for (QWidget *card : part<QWidget>(clear->dialog(), group)->findChildren<QWidget *>(QStringLiteral("acChoiceCard"))) {
            if (card->accessibleName() == title)
                return static_cast<AcChoiceCard *>(card);
        }
        return nullptr;
    }

    // The link placed last. Tests delete it themselves before placing another.
    ClearContactsLink *link = nullptr;
};

TEST_F(ClearContactsTest, TheNumbersFollowEveryChoiceAtOnce)
{
    // The lists hold 2 + 6 + 1 = 9 of the 10 contacts. The one in no list counts as kept, which is
    // why the outcome starts with 2 kept although only one client is on a project.
    ClearContactsDialog *clear = openWith(previewOf(10, 2, 6, 1));
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->dialog()->title(), "Clear customers and suppliers");
    EXPECT_EQ(part<QLabel>(clear->dialog(), "clearContactsSummary")->text(),
              "2 of 10 customers and suppliers have no history and will be deleted.");
    EXPECT_EQ(part<QLabel>(clear->dialog(), "clearInBooksHeading")->text(), "6 have accounting history");
    // Four names are written out and the rest counted: 6 − 4 = 2 more.
    EXPECT_EQ(part<QLabel>(clear->dialog(), "clearInBooksNames")->text(),
              "A, B, C, D and 2 more. Their invoices, bills, payments or quotes need them, so they can't be deleted without "
              "erasing the books first.");
    EXPECT_EQ(part<QLabel>(clear->dialog(), "clearOnProjectsHeading")->text(), "1 are clients on projects");
    EXPECT_EQ(outcomeText(clear), "2 will be deleted · 6 archived · 2 kept. A backup of the books, customers and suppliers "
                                  "included, is saved on this computer first.");
    EXPECT_TRUE(card(clear, "clearInBooks", "Archive them")->isSelected());
    EXPECT_TRUE(card(clear, "clearOnProjects", "Keep them")->isSelected());

    // Moves the one project client from kept to deleted: 2 + 1 = 3 deleted, 10 − 3 − 6 = 1 kept.
    kit_test::click(card(clear, "clearOnProjects", "Remove them from projects and delete"));
    EXPECT_TRUE(outcomeText(clear).startsWith("3 will be deleted · 6 archived · 1 kept."));
    EXPECT_TRUE(card(clear, "clearOnProjects", "Remove them from projects and delete")->isSelected());
    EXPECT_FALSE(card(clear, "clearOnProjects", "Keep them")->isSelected());

    // The six with history go from archived to kept, 1 + 6 = 7, while the earlier choice for
    // projects stays as it was.
    kit_test::click(card(clear, "clearInBooks", "Keep them as they are"));
    EXPECT_TRUE(outcomeText(clear).startsWith("3 will be deleted · 0 archived · 7 kept."));
    EXPECT_EQ(clear->choices(), (ContactClearChoices{ContactsInBooks::keep, ContactsOnProjects::unlink}));
}

TEST_F(ClearContactsTest, ClearTakesDeleteInCapitalsOnlyAndNeverWhenAllWouldBeKept)
{
    ClearContactsDialog *clear = openWith(previewOf(3, 0, 2, 1));
    ASSERT_TRUE(clear);
    EXPECT_EQ(part<QLabel>(clear->dialog(), "clearContactsSummary")->text(),
              "None of the 3 customers and suppliers can simply be deleted; all are in use.");
    struct Typed {
        const char *text;
        bool enables;
    };
    // Spaces around the word are ignored, but case and the whole word count: "DELETED" does not
    // pass for starting with "DELETE".
    for (const Typed &typed : {Typed{"delete", false}, Typed{" DELETE ", true}, Typed{"DELETE", true}, Typed{"DELETED", false},
                               Typed{"Delete", false}}) {
        type(clear->confirmField(), QString::fromUtf8(typed.text));
        EXPECT_EQ(clear->clearButton()->isEnabled(), typed.enables) << '"' << typed.text << '"';
    }

    // With no free contacts, the two in the books now join the project client: 2 + 1 = 3 kept, the
    // whole total.
    clear->choose(ContactsInBooks::keep);
    EXPECT_TRUE(outcomeText(clear).startsWith("0 will be deleted · 0 archived · 3 kept."));
    EXPECT_FALSE(clear->clearButton()->isEnabled()) << "nothing would change";
}

TEST_F(ClearContactsTest, WithoutContactsOnlyTheBannerShowsAndAFailedPreviewKeepsClearOff)
{
    ClearContactsDialog *empty = openWith(previewOf(0, 0, 0, 0));
    ASSERT_TRUE(empty);
    const auto *banner = part<AcBanner>(empty->dialog(), "clearContactsNone");
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->message(), "There are no customers or suppliers.");
    EXPECT_TRUE(banner->isVisibleTo(empty->dialog()));
    EXPECT_EQ(part<QWidget>(empty->dialog(), "clearContactsSummary"), nullptr);
    EXPECT_EQ(part<QWidget>(empty->dialog(), "clearContactsOutcome"), nullptr);
    // Without contacts there is nothing to confirm, so the field is not there at all, rather than
    // disabled.
    EXPECT_EQ(empty->confirmField(), nullptr);
    EXPECT_FALSE(empty->clearButton()->isEnabled());
    QTest::keyClick(empty->dialog(), Qt::Key_Escape);
    // The old dialog has to be gone before the second half, or waitForDialog could find it instead
    // of the new one.
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownDialog() == nullptr; }, 5000));
    delete link;

    // openWith is not used here because it would script a good answer over this refusal.
    books.refuse(QStringLiteral("directory.clearPreview"), "The directory is busy.");
    link = place(new ClearContactsLink(container.ref()));
    press(link->button());
    ModalShell *dialog = waitForDialog();
    ASSERT_TRUE(dialog);
    auto *failed = dialog->findChild<ClearContactsDialog *>();
    ASSERT_TRUE(oz::test::waitUntil([failed] { return failed->preview()->shown() == AcAsync::Shown::error; }, 5000));
    EXPECT_EQ(failed->preview()->errorMessage(), "The directory is busy.");
    EXPECT_FALSE(failed->clearButton()->isEnabled());
}

TEST_F(ClearContactsTest, AClearSendsTheChoicesAfterTheSafetyCopyAndTellsWhatWasDone)
{
    QStringList copiesAtClear;
    // The handler runs as the POST arrives, so the list it takes shows which copies existed at
    // that moment. That proves the order, which a look at the folder afterwards could not.
    books.server.route("POST", kClearPath, [&](const oz::test::RecordedRequest &) {
        copiesAtClear = safetyCopies(QStringLiteral("clear-contacts"));
        return oz::test::ScriptedReply::json(200, R"({"result":{"deleted":5,"archived":0,"kept":2},"touched":["contacts"]})");
    });
    ClearContactsDialog *clear = openWith(previewOf(7, 5, 2, 0));
    ASSERT_TRUE(clear);
    type(clear->confirmField(), QStringLiteral("DELETE"));
    press(clear->clearButton());

    ASSERT_TRUE(oz::test::waitUntil([&] { return toastText().contains("deleted"); }, 10000));
    ASSERT_EQ(copiesAtClear.size(), 1) << "the copy was whole on disk before the clear was sent";
    // The counts come from the server's reply; archived is 0 there and so left out of the text.
    EXPECT_EQ(toastText(), "5 deleted · 2 kept. A backup from before is saved at " + copiesAtClear[0]);
    // The untouched defaults are sent: archive for contacts in the books, keep for those on
    // projects. back() relies on the clear being the last request the server got.
    EXPECT_EQ(books.server.requests().back().body, R"({"inBooks":"archive","onProjects":"keep","confirm":"DELETE"})");
    // After a successful clear the copy stays, as the toast has just told the user where it is.
    EXPECT_EQ(safetyCopies(QStringLiteral("clear-contacts")), copiesAtClear);
    EXPECT_FALSE(link->button()->isBusy());
}

// A refusal changes nothing on the server, so the copy made for it is removed again. The single
// POST shows that the clear is not retried, and the toast carries the server's own message.
TEST_F(ClearContactsTest, ARefusedClearDeletesItsSafetyCopy)
{
    books.server.route("POST", kClearPath, oz::test::ScriptedReply::json(409, R"({"message":"A contact changed meanwhile."})"));
    ClearContactsDialog *clear = openWith(previewOf(2, 2, 0, 0));
    ASSERT_TRUE(clear);
    type(clear->confirmField(), QStringLiteral("DELETE"));
    press(clear->clearButton());
    EXPECT_TRUE(waitForToast("A contact changed meanwhile."));
    EXPECT_EQ(posts(kClearPath), 1);
    EXPECT_EQ(safetyCopies(QStringLiteral("clear-contacts")), QStringList());
}

// The deleted count is written even at zero, as in "0 deleted · 3 archived"; archived and kept are
// left out when they are zero.
TEST(ContactsClearedText, NamesOnlyTheCountsAboveZero)
{
    EXPECT_EQ(contactsClearedText({.deleted = 5, .archived = 0, .kept = 2}, "/d/x.json"),
              "5 deleted · 2 kept. A backup from before is saved at /d/x.json");
    EXPECT_EQ(contactsClearedText({.deleted = 0, .archived = 3, .kept = 0}, "/d/x.json"),
              "0 deleted · 3 archived. A backup from before is saved at /d/x.json");
}

TEST_F(ClearContactsTest, PicturesOfTheClearDialogInBothPalettes)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        oz::test::PlatformLookScope look(dark);
        ClearContactsDialog *clear = openWith(previewOf(14, 5, 6, 3));
        ASSERT_TRUE(clear);
        kit_test::click(card(clear, "clearOnProjects", "Archive them"));
        type(clear->confirmField(), QStringLiteral("DELETE"));
        // Lets the chosen card, the typed word and the button settle before the picture is taken.
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/clear_contacts_dialog") +
                                                        (dark ? "_dark" : "_light"))
                         .isEmpty());
        QTest::keyClick(clear->dialog(), Qt::Key_Escape);
        // The dialog has to close while this look is still in force, and the next round's openWith
        // has to find no dialog open.
        ASSERT_TRUE(oz::test::waitUntil([&] { return shownDialog() == nullptr; }, 5000));
        delete link;
    }
}

} // namespace
} // namespace oz::accounting::test

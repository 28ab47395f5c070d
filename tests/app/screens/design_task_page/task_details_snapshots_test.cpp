// Pictures of the task details page in both looks, for a developer to look at: the page with
// everything filled in, the advance-stage card below its header button, with its notes open,
// and above a control low on the page.
#include "tests/app/screens/design_task_page/task_details_fixture.h"

#include "components/role_button.h"
#include "screens/design_task_page/advance_stage_popup.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPlainTextEdit>

namespace oz::test {
namespace {

class TaskDetailsSnapshots : public TaskDetailsTest, public testing::WithParamInterface<bool>
{
protected:
    [[nodiscard]] QString name(const char *picture) const
    {
        // The picture "page" in the dark look becomes design_task_page/page_dark.
        return QStringLiteral("design_task_page/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    void snap(const char *picture)
    {
        // A failed ASSERT leaves only this helper and not the test that called it, so the later
        // pictures are still tried.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, name(picture)).isEmpty());
    }

    TaskDetailsScreen *openFull()
    {
        // Set before open(), because the page fetches its files while it is opening.
        files = tk::Json::array({{{"id", 3}, {"fileName", "storefront-proof.pdf"}, {"url", "https://files.example/p.pdf"}, {"sizeBytes", 10},
                                  {"mimeType", "application/pdf"}, {"uploadedByName", "Ada"}, {"createdAt", "2026-02-01T09:00:00Z"},
                                  {"isSpecSheet", false}}});
        TaskDetailsScreen *page = open(detailsTask("designing", {{"created", "2026-12-10T12:00:00Z"},
                                                                 {"updatedAt", "2026-12-12T12:00:00Z"},
                                                                 {"assignees", tk::Json::array({{{"id", "m2"}}})}}));
        if (page) {
            // The content has an effect on it while it appears, and the file arrives by a request
            // of its own. Both must be done, or the picture would show a half-faded page or an
            // empty artwork list.
            EXPECT_TRUE(oz::test::waitUntil([page] { return page->content()->graphicsEffect() == nullptr && !page->artworks().empty(); }, 3000));
        }
        return page;
    }

    AdvanceStagePopup *openCard(TaskDetailsScreen *page)
    {
        QTest::mouseClick(page->findChild<QAbstractButton *>(QStringLiteral("advanceStage")), Qt::LeftButton);
        AdvanceStagePopup *card = page->popup();
        // A null card is passed back for the caller to assert on.
        if (card) {
            EXPECT_TRUE(oz::test::waitUntil([card] { return card->graphicsEffect() == nullptr; }, 3000));
        }
        return card;
    }

    // Being a member, it is set up after the base fixture and undone before that is torn down.
    PlatformLookScope look{GetParam()};
};

TEST_P(TaskDetailsSnapshots, ThePageAndItsCard)
{
    TaskDetailsScreen *page = openFull();
    ASSERT_NE(page, nullptr);
    snap("page");

    AdvanceStagePopup *card = openCard(page);
    ASSERT_NE(card, nullptr);
    // Checked before the picture is taken, so that card_below cannot show a card placed above.
    EXPECT_FALSE(card->opensAbove());
    snap("card_below");

    QTest::mouseClick(card->notesToggle(), Qt::LeftButton);
    QTest::keyClicks(card->notesField(), QStringLiteral("Proof approved by phone, go ahead with the film."));
    // The space around the notes field is fully open once its maximum height is the field's height
    // plus 4. A picture taken earlier would cut the field off.
    EXPECT_TRUE(oz::test::waitUntil([card] { return card->notesField()->parentWidget()->maximumHeight() == card->notesField()->height() + 4; }, 3000));
    snap("card_notes");
    // The first card is closed and the event loop drained before the next one opens, so the last
    // picture holds only one card.
    card->dismiss();
    ASSERT_TRUE(runUntilIdle());

    // Beside a control low on the page the card opens above it.
    AdvanceStagePopup *above = AdvanceStagePopup::show(page->uploadButton(), *fixture.container.read(taskByIdProviderSimple(7)), {});
    ASSERT_NE(above, nullptr);
    // The upload button lies low on the page, with too little room below it for the card and more
    // above.
    EXPECT_TRUE(above->opensAbove());
    EXPECT_TRUE(oz::test::waitUntil([above] { return above->graphicsEffect() == nullptr; }, 3000));
    snap("card_above");
}

// The generator names the runs Dark and Light in place of the default index; together they give
// eight pictures.
INSTANTIATE_TEST_SUITE_P(Looks, TaskDetailsSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "Dark" : "Light"; });

} // namespace
} // namespace oz::test

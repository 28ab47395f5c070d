// The after-update dialog's phases: video, notes revealed at the end or on a skip, replay.
#include "self_update/after_update_dialog_content.h"
#include "self_update/update_check.h"
#include "update_fixture.h"

#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Drives the after-update dialog through its phases from outside, mostly with the fixture's
// dialog, which the update check opens without a video address. The tests then stand in for the
// player by calling onVideoTick with a position and a duration, or click the buttons by object
// name, and read back the phase, the finished flag and which widgets are visible. The last test
// builds its own dialog around an address that answers 404, so a real player has to fail first.
// Phases change over time, so the final states are polled rather than read at once.
class AfterUpdate : public testing::Test
{
protected:
    AfterUpdate()
    {
        UpdateCheck::showAfterUpdateReleaseNotes(fixture.navigator->currentPage(), QStringLiteral("1.4.0"), QUrl());
        // The dialog is looked up in the window because the call above hands nothing back. Without
        // a dialog the pointer is null, so each test asserts it before use; QPointer also turns
        // null once the dialog is deleted.
        dialog = fixture.window.findChild<AfterUpdateDialogContent *>();
    }

    [[nodiscard]] bool visible(const char *name) const
    {
        // A name that matches no widget reads as not visible, the same as a hidden one. isVisible
        // also needs every ancestor to be shown, so a widget inside a hidden section counts as
        // hidden.
        auto *widget = dialog->findChild<QWidget *>(QString::fromLatin1(name));
        return widget && widget->isVisible();
    }
    [[nodiscard]] QString subtitle() const { return dialog->findChild<QLabel *>(QStringLiteral("subtitle"))->text(); }

    UpdateFixture fixture;
    QPointer<AfterUpdateDialogContent> dialog;
};

TEST_F(AfterUpdate, OpensOnTheVideoWithItsSkips)
{
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->phase(), AfterUpdateDialogContent::Phase::video);
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("title"))->text(), "Updated to 1.4.0");
    EXPECT_EQ(subtitle(), "Watch what's new in Ozmira 1.4.0");
    EXPECT_TRUE(visible("videoPlaceholder")) << "without a video the spinner stays";
    EXPECT_TRUE(visible("skipToNotes"));
    EXPECT_TRUE(visible("skipButton"));
    EXPECT_FALSE(visible("notesSection"));
    ASSERT_TRUE(waitForAnimationsToEnd(*dialog));
    snapshot(&fixture.window, QStringLiteral("self_update/after_update_video"));
}

TEST_F(AfterUpdate, TheEndOfTheVideoRevealsTheNotesAndScrollsToThem)
{
    ASSERT_TRUE(dialog);
    // Ticks carry position, then duration. Position 5000 of duration 0 must not count as the end,
    // although 5000 >= 0; 4000 of 5000 is still playing, and 5000 of 5000 ends it.
    dialog->onVideoTick(0, 0);
    dialog->onVideoTick(5000, 0);
    EXPECT_FALSE(dialog->isVideoFinished()) << "a duration of zero never ends the video by itself";
    dialog->onVideoTick(4000, 5000);
    EXPECT_FALSE(dialog->isVideoFinished());
    dialog->onVideoTick(5000, 5000);
    EXPECT_TRUE(dialog->isVideoFinished());
    EXPECT_EQ(dialog->phase(), AfterUpdateDialogContent::Phase::revealingNotes);
    EXPECT_EQ(subtitle(), "See what's new in Ozmira 1.4.0");
    EXPECT_TRUE(visible("replayVeil"));
    EXPECT_FALSE(visible("skipToNotes"));
    EXPECT_FALSE(visible("videoProgress"));
    EXPECT_TRUE(visible("getStartedButton"));
    // The tick only starts the reveal; the dialog reaches the notes phase later, so this waits for
    // it.
    ASSERT_TRUE(oz::test::waitUntil([&] { return dialog->phase() == AfterUpdateDialogContent::Phase::notes; }));
    QStringList titles;
    for (const QLabel *title : dialog->findChildren<QLabel *>(QStringLiteral("noteTitle")))
        titles.append(title->text());
    EXPECT_EQ(titles, (QStringList{"Improved some Jounral Entries Functionalities", "Edit, Clone & Clone Reversed Entries"}));
    QScrollBar *bar = dialog->findChild<QScrollArea *>(QStringLiteral("afterUpdateScroll"))->verticalScrollBar();
    // The maximum is read again on each poll, since it can still change while the notes are being
    // laid out and a value saved earlier could be out of date.
    ASSERT_TRUE(oz::test::waitUntil([&] { return bar->value() == bar->maximum(); }, 3000));
    snapshot(&fixture.window, QStringLiteral("self_update/after_update_notes"));
}

TEST_F(AfterUpdate, SkipRevealsReplayReturnsAndSkipInTheFooterCloses)
{
    ASSERT_TRUE(dialog);
    dialog->findChild<QAbstractButton *>(QStringLiteral("skipToNotes"))->click();
    EXPECT_TRUE(dialog->isVideoFinished());
    // Only leaving the video phase is checked, because the dialog may be in revealingNotes or
    // already in notes after the click.
    EXPECT_NE(dialog->phase(), AfterUpdateDialogContent::Phase::video);
    EXPECT_TRUE(visible("notesSection"));

    dialog->findChild<QAbstractButton *>(QStringLiteral("replayButton"))->click();
    EXPECT_EQ(dialog->phase(), AfterUpdateDialogContent::Phase::video);
    EXPECT_FALSE(dialog->isVideoFinished());
    EXPECT_FALSE(visible("notesSection"));
    EXPECT_TRUE(visible("skipButton"));

    // Replay brought this button back with the video. Clicking it closes the dialog, which shows
    // as the navigator holding just the root route again.
    dialog->findChild<QAbstractButton *>(QStringLiteral("skipButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->routeNames() == QStringList{"/"}; }));
}

} // namespace
} // namespace oz::test

namespace oz::test {
namespace {

TEST(AfterUpdateVideo, AVideoThatCannotLoadKeepsTheSpinnerAndTheSkipsWork)
{
    UpdateFixture fixture;
    fixture.transport.server.route("GET", "/whats-new.mp4", ScriptedReply::json(404, "{}"));
    // Built directly, not through the update check, so that the test can pass its own video
    // address on the loopback server.
    auto *dialog = new AfterUpdateDialogContent(QStringLiteral("1.4.0"), UpdateCheck::builtInNotes(),
                                                QUrl(fixture.transport.baseUrl() + QStringLiteral("/whats-new.mp4")), {});
    (void)fixture.navigator->showDialog(dialog);
    ASSERT_TRUE(dialog->player()) << "the video player's module did not load";
    // The player reports the failure asynchronously, so the checks below are only meaningful once
    // its status is invalid.
    ASSERT_TRUE(oz::test::waitUntil([&] { return dialog->player()->status() == VideoStatus::invalid; }, 5000))
        << "the player never gave up on the missing video";
    EXPECT_FALSE(dialog->isVideoReady());
    EXPECT_TRUE(dialog->findChild<QWidget *>(QStringLiteral("videoPlaceholder"))->isVisible());
    // Skipping must finish the video phase even though the video never became ready.
    dialog->skipVideo();
    EXPECT_TRUE(dialog->isVideoFinished());
    EXPECT_NE(dialog->phase(), AfterUpdateDialogContent::Phase::video);
}

} // namespace
} // namespace oz::test

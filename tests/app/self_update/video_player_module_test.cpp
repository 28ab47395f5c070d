// The after-update video's player module: loaded when asked, its absence said once and survived.
#include "self_update/video_player_module.h"

#include "tests/support/console_capture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(VideoPlayerModule, AMissingModuleMakesNoPlayerAndSaysWhyOnce)
{
    // Capture has to begin before the first call, because the two failed loads together may leave
    // just one line, and that line has to name the module.
    ConsoleCapture console;
    const QString module = QStringLiteral("ozmira_video_that_is_not_there");
    EXPECT_EQ(createVideoPlayer({}, module), nullptr);
    EXPECT_EQ(createVideoPlayer({}, module), nullptr);
    const QStringList said = console.linesStartingWith(QStringLiteral("The video cannot play:"));
    ASSERT_EQ(said.size(), 1) << console.lines().join('\n').toStdString();
    EXPECT_TRUE(said.front().contains(module)) << said.front().toStdString();
}

TEST(VideoPlayerModule, TheBuiltModuleMakesPlayersThatOwnTheirViewUntilItIsLaidOut)
{
    std::unique_ptr<VideoPlayer> first = createVideoPlayer({});
    ASSERT_TRUE(first) << "libozmira_video was not found beside the test program";
    EXPECT_EQ(first->status(), VideoStatus::none);
    QPointer<QWidget> unplaced = first->view();
    ASSERT_TRUE(unplaced);
    // No parent was given to this view, so destroying the player deletes it and the QPointer turns
    // null.
    first.reset();
    EXPECT_FALSE(unplaced) << "a view nobody took went with its player";

    QWidget host;
    std::unique_ptr<VideoPlayer> second = createVideoPlayer({});
    ASSERT_TRUE(second);
    QPointer<QWidget> placed = second->view();
    // Giving the view a parent hands its ownership to host: the player's end must now leave it
    // alive, and host deletes it when the test returns.
    placed->setParent(&host);
    second.reset();
    EXPECT_TRUE(placed) << "a view laid out belongs to its layout";
}

} // namespace
} // namespace oz::test

// The plug-ins whose channels are registered ahead of the screens that will use them.
#include "runner/main_window.h"

#include "tests/support/channel_call.h"

#include <gtest/gtest.h>

namespace {

TEST(PendingPlugins, ChannelsAreRegisteredAndAnswerNotImplemented)
{
    const char *channels[] = {"ozmira/system_colors", "ozmira/file_picker", "ozmira/native_controls", "ozmira/window_utils",
                              "ozmira/video_player"};
    MainWindow window;
    for (const char *channel : channels) {
        SCOPED_TRACE(channel);
        const auto failure = oz::test::channelFailure(channel, "anything");
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), tk::PlatformException::kNotImplemented);
        // Answered by the registered plug-in, not left without a handler.
        EXPECT_TRUE(failure->message().startsWith("Method \"anything\"")) << failure->what();
    }
}

} // namespace

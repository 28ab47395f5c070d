/*
 * Plays the application's side of the host channels: a call names only a channel, a method and its
 * arguments, and a living FakeHost answers it. The host object is never passed to the call, so its
 * lifetime alone decides whether anyone answers, and it must be built before the first call. Tests
 * then compare the reply with what the host object holds, or script that object first and watch
 * the reply change. State is fresh with each host, so no test depends on another.
 */
#include "tests/support/fake_host.h"

#include "tests/support/channel_call.h"
#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(FakeHost, PreferencesAreSeededReadAndWritten)
{
    FakeHost host;
    host.preferences()["seeded"] = "yes";
    EXPECT_EQ(callChannel(tk::host::kPreferences, "get", {{"key", "seeded"}}), "yes");
    // An unknown key is answered with null rather than with a failure, so a reader can tell absent
    // from stored only by the null.
    EXPECT_EQ(callChannel(tk::host::kPreferences, "get", {{"key", "absent"}}), nullptr);

    callChannel(tk::host::kPreferences, "set", {{"key", "count"}, {"value", 3}});
    callChannel(tk::host::kPreferences, "remove", {{"key", "seeded"}});
    // Seeding put in "seeded", the channel added "count" and took "seeded" away, so one entry is
    // left. The number stays the number 3 and does not become the text "3".
    EXPECT_EQ(host.preferences(), tk::Json({{"count", 3}}));
    EXPECT_EQ(callChannel(tk::host::kPreferences, "getAll"), tk::Json({{"count", 3}}));

    callChannel(tk::host::kPreferences, "clear");
    EXPECT_TRUE(host.preferences().empty());
}

TEST(FakeHost, PreferencesRejectValuesTheStoreCannotKeep)
{
    FakeHost host;
    // An object, an array and a null: the store keeps none of these as a value.
    const tk::Json rejected[] = {tk::Json::object(), tk::Json::array({1, 2}), nullptr};
    for (const tk::Json &value : rejected) {
        SCOPED_TRACE(value.dump());
        const auto failure = channelFailure(tk::host::kPreferences, "set", {{"key", "k"}, {"value", value}});
        // Stops here when the call succeeded, because the next line dereferences the optional.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), tk::kBadArguments);
    }
    // A refused "set" must leave nothing behind, not even the key.
    EXPECT_TRUE(host.preferences().empty());
}

TEST(FakeHost, FoldersExistInsideItsTemporaryDirectory)
{
    FakeHost host;
    const QString documents = QString::fromStdString(callChannel(tk::host::kPathProvider, "getApplicationDocumentsDirectory"));
    const QString temporary = QString::fromStdString(callChannel(tk::host::kPathProvider, "getTemporaryDirectory"));
    const QString support = QString::fromStdString(callChannel(tk::host::kPathProvider, "getApplicationSupportDirectory"));
    EXPECT_EQ(documents, host.documentsPath());
    EXPECT_EQ(temporary, host.temporaryPath());
    EXPECT_EQ(support, host.supportPath());
    // Matching paths alone would also pass for folders that were never created, so each is looked
    // up on disk.
    for (const QString &folder : {documents, temporary, support})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
}

TEST(FakeHost, WindowManagerRecordsCallsAndAnswersScriptedState)
{
    FakeHost host;
    host.setMaximized(true);
    EXPECT_EQ(callChannel(tk::host::kWindowManager, "isMaximized"), true);
    callChannel(tk::host::kWindowManager, "unmaximize");
    EXPECT_EQ(callChannel(tk::host::kWindowManager, "isMaximized"), false);
    callChannel(tk::host::kWindowManager, "setSize", {{"width", 1280}, {"height", 720}});
    callChannel(tk::host::kWindowManager, "show");

    // Questions are recorded as well as commands, which is why "isMaximized" stands here twice.
    // The list keeps the order of the calls, and a call made without arguments is recorded with
    // null.
    const QList<WindowCall> expected = {{"isMaximized", nullptr},
                                        {"unmaximize", nullptr},
                                        {"isMaximized", nullptr},
                                        {"setSize", {{"width", 1280}, {"height", 720}}},
                                        {"show", nullptr}};
    EXPECT_EQ(host.windowCalls(), expected);
}

TEST(FakeHost, UrlLauncherRecordsLaunches)
{
    FakeHost host;
    EXPECT_EQ(callChannel(tk::host::kUrlLauncher, "launch", {{"url", "https://example.com/a"}}), true);
    host.setLaunchable(false);
    EXPECT_EQ(callChannel(tk::host::kUrlLauncher, "canLaunch", {{"url", "https://example.com/b"}}), false);
    EXPECT_EQ(callChannel(tk::host::kUrlLauncher, "launch", {{"url", "https://example.com/b"}}), false);
    // Only the launch that succeeded is recorded: the "canLaunch" question and the refused launch
    // of the second address leave no entry.
    EXPECT_EQ(host.launchedUrls(), QStringList{"https://example.com/a"});
}

TEST(FakeHost, PackageInfoAnswersFixedValues)
{
    FakeHost host;
    // The accessor hands out the host's own values, so an assignment here shows up in the next
    // "getAll".
    host.packageInfo()["version"] = "2.3.4";
    EXPECT_EQ(callChannel(tk::host::kPackageInfo, "getAll")["version"], "2.3.4");
}

TEST(FakeHost, ChannelsAreUnansweredAfterDestruction)
{
    { FakeHost host; }
    // The inner block has already destroyed the host, so these calls find nobody to answer and
    // must throw instead of returning null.
    for (const QString &channel : {tk::host::kPreferences, tk::host::kWindowManager, tk::host::kPathProvider}) {
        SCOPED_TRACE(channel.toStdString());
        EXPECT_THROW(callChannel(channel, "getAll"), tk::PlatformException);
    }
}

} // namespace
} // namespace oz::test

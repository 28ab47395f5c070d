/*
 * Checks the notification switches against a preference store reached over a method channel. The
 * fake host supplies the store as a JSON map, which the tests seed and inspect directly. Two tests
 * put HeldPreferences on the same channel after creating the host, so that reads stay open until
 * released while writes go straight into the map. Loading, changing and failing are thus seen both
 * in memory and in the store.
 */
#include "core/services/notification_prefs.h"

#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"
#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using oz::test::waitForTask;

// The preference store answering reads only once the test lets it, so that a test can look
// at the switches while the first load is still under way.
class HeldPreferences
{
public:
    // Only a reference to the JSON is kept, so the map has to outlive this object. The handler
    // captures this, so the object must also stay alive while calls can reach the channel.
    explicit HeldPreferences(tk::Json &stored) : m_stored(stored)
    {
        tk::MethodChannel(tk::host::kPreferences).setMethodCallHandler([this](const tk::MethodCall &call, tk::MethodResult result) {
            const std::string key = call.arguments.at("key").get<std::string>();
            // Writes are applied and answered at once; reads alone are held back.
            if (call.method == QLatin1String("set")) {
                m_stored[key] = call.arguments.at("value");
                result.success();
            } else {
                ++m_reads;
                // Moving the result into the list keeps the call open until release() answers it.
                m_held.push_back({key, std::move(result)});
            }
        });
    }

    void release()
    {
        // The list is emptied before the first answer goes out, so a read set off by an answer
        // lands in a fresh list and not in the one being walked. A key that is not stored is
        // answered with a null JSON.
        for (auto &[key, result] : std::exchange(m_held, {}))
            result.success(m_stored.contains(key) ? m_stored.at(key) : tk::Json());
    }
    [[nodiscard]] std::size_t heldReads() const { return m_held.size(); }
    [[nodiscard]] int reads() const { return m_reads; }

private:
    tk::Json &m_stored;
    std::vector<std::pair<std::string, tk::MethodResult>> m_held;
    int m_reads = 0;
};

std::vector<bool> switches(NotificationPrefs &prefs)
{
    std::vector<bool> values;
    for (const NotificationTopic topic : kNotificationTopics)
        values.push_back(prefs.isEnabled(topic));
    return values;
}

const std::vector<bool> kAllOn(kNotificationTopics.size(), true);

TEST(NotificationPrefs, FreshInstallationHasEveryTopicOn)
{
    test::FakeHost host;
    NotificationPrefs prefs;
    EXPECT_EQ(switches(prefs), kAllOn);
    waitForTask(prefs.load());
    EXPECT_TRUE(prefs.isLoaded());
    EXPECT_EQ(switches(prefs), kAllOn);
}

TEST(NotificationPrefs, ChangeCountsAtOnceAndIsStored)
{
    test::FakeHost host;
    NotificationPrefs prefs;
    waitForTask(prefs.load());
    // The task is held instead of awaited, so the next check looks at the switch before the write
    // has been waited for.
    auto writing = prefs.setEnabled(NotificationTopic::teamUpdates, false);
    EXPECT_FALSE(prefs.isEnabled(NotificationTopic::teamUpdates));
    waitForTask(std::move(writing));
    // Comparing the whole map also shows that the four untouched topics are not written.
    EXPECT_EQ(host.preferences(), tk::Json({{"ozmira.notifications.teamUpdates", false}}));
}

TEST(NotificationPrefs, StoredSwitchIsReadBackAfterARestartOnlyOnceLoaded)
{
    test::FakeHost host;
    {
        // The inner scope ends this object, so the later one can learn the two choices only from
        // the store.
        NotificationPrefs before;
        waitForTask(before.setEnabled(NotificationTopic::clientUpdates, false));
        waitForTask(before.setEnabled(NotificationTopic::pricingAdded, false));
    }
    HeldPreferences store(host.preferences());
    NotificationPrefs restarted;
    // A notice arriving before the first load has finished is shown.
    EXPECT_TRUE(restarted.isEnabled(NotificationTopic::clientUpdates));
    auto loading = restarted.load();
    auto again = restarted.load();
    EXPECT_TRUE(restarted.isEnabled(NotificationTopic::clientUpdates));
    // An answer may let the loader ask for its next topic, so this repeats until a turn of the
    // event loop leaves no read held.
    while (store.heldReads() > 0) {
        store.release();
        QCoreApplication::processEvents();
    }
    waitForTask(std::move(loading));
    waitForTask(std::move(again));
    EXPECT_EQ(switches(restarted), (std::vector<bool>{true, false, true, false, true}));
    waitForTask(restarted.load());
    // Three loads make one read per topic, 5 and not 15: the overlapping load and the later one
    // both rely on the first.
    EXPECT_EQ(store.reads(), static_cast<int>(kNotificationTopics.size()));
}

TEST(NotificationPrefs, ChangeMadeDuringTheFirstLoadIsKept)
{
    test::FakeHost host;
    host.preferences()["ozmira.notifications.taskUpdates"] = false;
    HeldPreferences store(host.preferences());
    NotificationPrefs prefs;
    auto loading = prefs.load();
    // This wait can end although no read has been released yet, because the store answers writes
    // at once.
    waitForTask(prefs.setEnabled(NotificationTopic::taskUpdates, true));
    while (store.heldReads() > 0) {
        store.release();
        QCoreApplication::processEvents();
    }
    waitForTask(std::move(loading));
    EXPECT_TRUE(prefs.isEnabled(NotificationTopic::taskUpdates));
    EXPECT_EQ(host.preferences()["ozmira.notifications.taskUpdates"], true);
}

TEST(NotificationPrefs, FailingStoreLeavesTheSwitchesUsable)
{
    test::FakeHost host;
    // Text where a boolean belongs: the load must still finish, and the topic keeps its default of
    // on.
    host.preferences()["ozmira.notifications.teamUpdates"] = "no";
    NotificationPrefs prefs;
    waitForTask(prefs.load());
    EXPECT_TRUE(prefs.isEnabled(NotificationTopic::teamUpdates));

    tk::MethodChannel(tk::host::kPreferences).setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult result) {
        result.error(QStringLiteral("io"), QStringLiteral("disk full"));
    });
    // waitForTask() would pass on an exception, so this also shows that the store's error does not
    // reach the caller.
    waitForTask(prefs.setEnabled(NotificationTopic::teamUpdates, false));
    EXPECT_FALSE(prefs.isEnabled(NotificationTopic::teamUpdates));
}

TEST(NotificationTopic, HasItsNamesAndLabels)
{
    // Choices are stored under this key, so another spelling would no longer find those already
    // saved.
    EXPECT_EQ(NotificationPrefs::key(NotificationTopic::pricingUpdated), "ozmira.notifications.pricingUpdated");
    EXPECT_EQ(toString(NotificationTopic::taskUpdates), "NotificationTopic.taskUpdates");
    QStringList labels;
    for (const NotificationTopic topic : kNotificationTopics)
        labels.append(label(topic));
    EXPECT_EQ(labels, QStringList({"Task updates", "Client updates", "Team updates", "New pricing list added",
                                   "Pricing list updated or removed"}));
}

} // namespace
} // namespace oz

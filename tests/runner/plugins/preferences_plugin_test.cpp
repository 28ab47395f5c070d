/*
 * Checks that the preferences plug-in keeps JSON values in QSettings without changing their type,
 * and that it refuses what it cannot keep. Tests write and read through the channel, using the
 * fixture's get and set; a restart is played by destroying one PluginHost and building another
 * over the same settings folder. Only the last test writes to QSettings directly.
 */
#include "runner/plugins/preferences_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using oz::test::callChannel;
using oz::test::channelFailure;
using oz::test::PluginHost;

// Every test gets its own empty settings folder; the user's own settings are never touched.
class PreferencesPluginTest : public testing::Test
{
protected:
    // The folder is a member and so exists by now. The path has to be set before a test creates
    // its host, because QSettings objects that already exist keep their old one.
    PreferencesPluginTest() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path()); }

    static tk::Json get(const std::string &key) { return callChannel(tk::host::kPreferences, "get", {{"key", key}}); }
    static void set(const std::string &key, const tk::Json &value)
    {
        callChannel(tk::host::kPreferences, "set", {{"key", key}, {"value", value}});
    }

    QTemporaryDir m_folder;
};

// The JSON kind of a value; the parser's split of integers by sign is not a kind of its own.
tk::Json::value_t kind(const tk::Json &value)
{
    // A 42 built from an int is number_integer, while a 42 parsed from text is number_unsigned;
    // both count as integers here. A 2.0 stays a float.
    return value.is_number_integer() ? tk::Json::value_t::number_integer : value.type();
}

struct ValueCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    tk::Json value;
};

class PreferencesRoundTrip : public PreferencesPluginTest, public testing::WithParamInterface<ValueCase>
{};

// A value reads back equal and of the same JSON type, also after the program starts again.
TEST_P(PreferencesRoundTrip, KeepsValueAndTypeAcrossRestarts)
{
    const tk::Json &value = GetParam().value;
    {
        // The block ends the first host before the second one starts, so the later read cannot
        // come from anything the first plug-in held.
        PluginHost host{&PreferencesPlugin::registerWith};
        set("entry", value);
        const tk::Json read = get("entry");
        EXPECT_EQ(read, value);
        // JSON equality takes 2 and 2.0 as the same, so a real that came back as an integer would
        // pass the line above and fail only here.
        EXPECT_EQ(kind(read), kind(value));
    }
    PluginHost restarted{&PreferencesPlugin::registerWith};
    const tk::Json read = get("entry");
    EXPECT_EQ(read, value);
    EXPECT_EQ(kind(read), kind(value));
}

// Many of these are values a plain text store would change: "42" and "true" are strings, "b,c"
// holds a comma inside a list entry, and the largest 64-bit integer would lose digits on its way
// through a double.
INSTANTIATE_TEST_SUITE_P(
    Preferences, PreferencesRoundTrip,
    testing::Values(ValueCase{"string", "Hello"}, ValueCase{"empty_string", ""},
                    ValueCase{"string_that_reads_as_number", "42"}, ValueCase{"string_that_reads_as_bool", "true"},
                    ValueCase{"unicode_string", "Düsseldorf – 東京 🔥"}, ValueCase{"bool_true", true},
                    ValueCase{"bool_false", false}, ValueCase{"integer", 42}, ValueCase{"negative_integer", -7},
                    ValueCase{"large_integer", std::numeric_limits<std::int64_t>::max()}, ValueCase{"real", 3.25},
                    ValueCase{"whole_real", 2.0}, ValueCase{"string_list", tk::Json::array({"a", "b,c", ""})},
                    ValueCase{"empty_list", tk::Json::array()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PreferencesPluginTest, RejectsValuesItCannotKeepAndKeepsTheOldOne)
{
    PluginHost host{&PreferencesPlugin::registerWith};
    set("entry", "old");
    // A list may hold strings but not numbers, and null is what a missing key answers, so a stored
    // null could not be told from no entry.
    const tk::Json rejected[] = {tk::Json::object({{"a", 1}}), tk::Json::array({1, 2}), nullptr,
                                 std::numeric_limits<double>::quiet_NaN()};
    for (const tk::Json &value : rejected) {
        // NaN is written out as null, so the last two cases show the same trace.
        SCOPED_TRACE(value.dump());
        const auto failure = channelFailure(tk::host::kPreferences, "set", {{"key", "entry"}, {"value", value}});
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), tk::kBadArguments);
    }
    EXPECT_EQ(get("entry"), "old");
}

TEST_F(PreferencesPluginTest, RejectsCallsWithoutAUsableKey)
{
    PluginHost host{&PreferencesPlugin::registerWith};
    // In turn: no arguments at all, no key, an empty key, and a key that is not a string.
    const tk::Json badArguments[] = {nullptr, tk::Json::object(), {{"key", ""}}, {{"key", 5}}};
    for (const tk::Json &arguments : badArguments) {
        SCOPED_TRACE(arguments.dump());
        const auto failure = channelFailure(tk::host::kPreferences, "get", arguments);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), tk::kBadArguments);
    }
}

TEST_F(PreferencesPluginTest, RemoveGetAllAndClear)
{
    PluginHost host{&PreferencesPlugin::registerWith};
    EXPECT_EQ(get("missing"), nullptr);
    set("a", 1);
    set("b", tk::Json::array({"x"}));
    set("c", true);
    callChannel(tk::host::kPreferences, "remove", {{"key", "b"}});
    EXPECT_EQ(get("b"), nullptr);
    // A removed key is left out, not listed with a null value.
    EXPECT_EQ(callChannel(tk::host::kPreferences, "getAll"), tk::Json({{"a", 1}, {"c", true}}));
    callChannel(tk::host::kPreferences, "clear");
    EXPECT_EQ(callChannel(tk::host::kPreferences, "getAll"), tk::Json::object());
}

TEST_F(PreferencesPluginTest, ValueWrittenIntoTheFileByHandReadsAsItsText)
{
    // Goes around the plug-in, so the entry is bare text that does not parse as JSON. The
    // temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the read.
    QSettings().setValue("handWritten", "not json {");
    PluginHost host{&PreferencesPlugin::registerWith};
    EXPECT_EQ(get("handWritten"), "not json {");
}

} // namespace

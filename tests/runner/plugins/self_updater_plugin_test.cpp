// The self-updater starts the install script detached and then ends the application.
#include "runner/plugins/self_updater_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "tests/support/wait_for.h"
#include "toolkit/channels/call_arguments.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using oz::test::callChannel;
using oz::test::channelFailure;
using oz::test::PluginHost;

const QString kChannel = QStringLiteral("ozmira/self_updater");

// Runs the application loop until something ends it; the status it ended with, or -1 when
// nothing did within the time limit.
int runLoopUntilEnded(std::chrono::milliseconds within)
{
    // Local, so it is destroyed on return and cannot end a loop that a later test runs.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    limit.start(within);
    return QCoreApplication::exec();
}

TEST(SelfUpdaterPlugin, StartsTheScriptDetachedWithItsArgumentsThenEndsTheApplication)
{
    // The script writes its record next to itself, so this folder must outlive the wait below.
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("record"));
    const QString script = folder.filePath(QStringLiteral("install_update.sh"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Records what it was given, then the search path and working folder it runs with.
    file.write("{ printf '%s\\n' \"$@\"; printf '%s\\n' \"$PATH\" \"$PWD\" \"$OZ_PASSED_ON\"; } > \"$(dirname \"$0\")/record.part\"\n"
               "mv \"$(dirname \"$0\")/record.part\" \"$(dirname \"$0\")/record\"\n");
    // The script has to be complete on disk before the plug-in starts it.
    file.close();
    qputenv("OZ_PASSED_ON", "kept");

    PluginHost host({&SelfUpdaterPlugin::registerWith});
    const tk::Json answer = callChannel(kChannel, QStringLiteral("startInstall"),
                                        {{"script", script.toStdString()}, {"version", "2.0.0"}, {"bundle", "/tmp/bundle dir"}});
    // Reading an absent key of a const JSON object is undefined, so its presence is asserted
    // first.
    ASSERT_TRUE(answer.contains("pid"));
    EXPECT_GT(answer["pid"].get<qint64>(), 0);
    // The answer with the process id has already arrived; the end of the application comes
    // afterwards, in this loop. A status of 0 is the plug-in's doing, -1 would be the time limit.
    EXPECT_EQ(runLoopUntilEnded(std::chrono::seconds(5)), 0) << "the application ends once the script is started";
    qunsetenv("OZ_PASSED_ON");

    // The script fills record.part and renames it when done, so a record that exists is also
    // complete.
    ASSERT_TRUE(oz::test::waitUntil([&] { return QFile::exists(record); }, 5000));
    QFile recorded(record);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(recorded.readAll()).split(QLatin1Char('\n'));
    // Four arguments come first, and "/tmp/bundle dir" shows that a space does not split one. Then
    // follow the search path, which is replaced, the working folder, and the variable passed on.
    // The record ends in a line break, so the eighth entry is empty; a fifth argument would shift
    // the lines and fail the comparison.
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{QStringLiteral("2.0.0"), QStringLiteral("/tmp/bundle dir"), QCoreApplication::applicationDirPath(),
                           QString::number(QCoreApplication::applicationPid()), QString::fromLatin1(SelfUpdaterPlugin::kSearchPath),
                           QDir::currentPath(), QStringLiteral("kept"), QString()}));
}

TEST(SelfUpdaterPlugin, ACallWithoutItsArgumentsFailsAndTheApplicationRunsOn)
{
    PluginHost host({&SelfUpdaterPlugin::registerWith});
    // The script is a number, and version and bundle are absent.
    const auto failure = channelFailure(kChannel, QStringLiteral("startInstall"), {{"script", 1}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), tk::kBadArguments);
    // Here -1 is the wanted result: the loop ran its full 200 ms and only the timer stopped it.
    EXPECT_EQ(runLoopUntilEnded(std::chrono::milliseconds(200)), -1) << "nothing ended the application";
}

} // namespace

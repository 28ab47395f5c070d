// The install script shipped in the assets: it replaces the program's folder with the update
// and starts the new program.
#include "core/assets/app_assets.h"
#include "tests/support/wait_for.h"
#include "update_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// A program that tells the test where it was started, then ends.
const QByteArray kNewProgram = "#!/bin/sh\npwd > \"$OZ_TEST_MARKER.part\" && mv \"$OZ_TEST_MARKER.part\" \"$OZ_TEST_MARKER\"\n";

// How one run of the script ended. An exit code of -1 stands for a run that passed the time limit,
// with the reason in `errors` instead of the script's own error output.
struct ScriptRun {
    int exitCode;
    QString errors;
};

// Runs the shipped script with bash and waits up to ten seconds for it. The marker path travels in
// the environment, not in the arguments, so the program that the script starts inherits it and
// knows where to write.
ScriptRun runScript(const QStringList &arguments, const QString &marker)
{
    QProcess script;
    // Starts from the system's environment, since the script and the programs it calls still need
    // variables such as PATH.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OZ_TEST_MARKER"), marker);
    script.setProcessEnvironment(environment);
    script.start(QStringLiteral("bash"), QStringList{AppAssets::file(QStringLiteral("assets/scripts/install_update.sh"))} + arguments);
    if (!script.waitForFinished(10000))
        return {-1, QStringLiteral("did not finish")};
    return {script.exitCode(), QString::fromUtf8(script.readAllStandardError())};
}

void makeExecutable(const QString &path)
{
    // Adds the owner's execute bit to the permissions already there instead of replacing them.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
}

TEST(InstallScript, ReplacesTheProgramFolderAndStartsTheNewProgram)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("ozmira-app"));
    // The update has no stale.txt, so this file shows later whether the folder was replaced or
    // merely copied over.
    writeBundle(target, {{QStringLiteral("ozmira"), "old"}, {QStringLiteral("stale.txt"), "left from before"}});
    const QString workspace = root.filePath(QStringLiteral("ozmira-update-abc123"));
    const QString bundle = QDir(workspace).filePath(QStringLiteral("update_extracted"));
    writeBundle(bundle, {{QStringLiteral("ozmira"), kNewProgram}, {QStringLiteral("assets/notes.txt"), "2.0.0"}});
    makeExecutable(QDir(bundle).filePath(QStringLiteral("ozmira")));
    const QString marker = root.filePath(QStringLiteral("started"));

    const ScriptRun run = runScript({QStringLiteral("2.0.0"), bundle, target, QStringLiteral("999999")}, marker);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The script can return before the program it started has run, so the marker is awaited by
    // itself. The program writes to a ".part" file and renames it, so a marker that exists is
    // complete.
    ASSERT_TRUE(oz::test::waitUntil([&] { return QFile::exists(marker); }, 5000)) << "the new program was not started";
    QFile started(marker);
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));
    // The program must be started from inside the new folder. The path is compared in canonical
    // form, because the temporary folder may be reached through a symbolic link.
    EXPECT_EQ(QString::fromUtf8(started.readAll()).trimmed(), QDir(target).canonicalPath());
    EXPECT_TRUE(QFile::exists(QDir(target).filePath(QStringLiteral("assets/notes.txt"))));
    EXPECT_FALSE(QFile::exists(QDir(target).filePath(QStringLiteral("stale.txt")))) << "the old folder is replaced, not merged";
    EXPECT_FALSE(QDir(workspace).exists()) << "the download's folder is removed";
    // Lists the whole root, so a backup of the old folder left next to the new one would also fail
    // the test.
    EXPECT_EQ(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("ozmira-app"), QStringLiteral("started")}));
}

TEST(InstallScript, AnUpdateWithoutAProgramChangesNothingAndStartsTheOldProgramAgain)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("ozmira-app"));
    // The installed program is the one that writes the marker here, because this test expects the
    // old program to be started again.
    writeBundle(target, {{QStringLiteral("ozmira"), kNewProgram}});
    makeExecutable(QDir(target).filePath(QStringLiteral("ozmira")));
    const QString workspace = root.filePath(QStringLiteral("ozmira-update-x"));
    const QString bundle = QDir(workspace).filePath(QStringLiteral("update_extracted"));
    writeBundle(bundle, {{QStringLiteral("readme.txt"), "no program here"}});
    const QString marker = root.filePath(QStringLiteral("started"));

    const ScriptRun run = runScript({QStringLiteral("2.0.0"), bundle, target, QString()}, marker);
    // The script's exit code for an update folder without a program in it.
    EXPECT_EQ(run.exitCode, 3);
    ASSERT_TRUE(oz::test::waitUntil([&] { return QFile::exists(marker); }, 5000)) << "the old program was not started again";
    QFile old(QDir(target).filePath(QStringLiteral("ozmira")));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), kNewProgram) << "the installed program is untouched";
    // The log lies in the workspace, so after a refusal that folder must still exist; after a
    // successful install it is removed.
    QFile log(QDir(workspace).filePath(QStringLiteral("install.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("the update holds no program"));
}

} // namespace
} // namespace oz::test

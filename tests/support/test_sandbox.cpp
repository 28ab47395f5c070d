/*
 * Fills a temporary home with folders and a copy of the assets that lie beside the program, and
 * works out the environment that points a process there. The constructor does the copying, so an
 * application object must exist before it runs, as the program's folder is asked of that object.
 * The list of variables is kept in environment() alone, and enter() applies that same list to the
 * running process, so a child program and the test itself see the same layout.
 */
#include "tests/support/test_sandbox.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <utility>
#include <vector>

namespace oz::test {
namespace {

// The variable through which AppAssets takes its folder.
constexpr const char *kAssetsVariable = "OZMIRA_ASSETS";
constexpr const char *kSessionBus = "DBUS_SESSION_BUS_ADDRESS";
const QString kEnvFile = QStringLiteral(".env");

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator files(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = source.relativeFilePath(path);
        // The path compared is relative to the source, so just the ".env" at its top is left out;
        // one in a subfolder would be copied.
        if (relative == kEnvFile)
            continue;
        const QString target = QDir(to).filePath(relative);
        // QFile::copy creates no folders, so the parent of a nested file has to be there first.
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(path, target);
    }
}

} // namespace

TestSandbox::TestSandbox()
{
    copyTree(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets")), assets());
    for (const char *folder : {"config", "data", "cache", "state", "runtime"})
        QDir(home()).mkpath(QString::fromLatin1(folder));
    // The runtime folder must be the user's alone, or Qt refuses it.
    QFile::setPermissions(QDir(home()).filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestSandbox::writeEnv(const QByteArray &text) const
{
    QFile env(QDir(assets()).filePath(kEnvFile));
    if (env.open(QIODevice::WriteOnly | QIODevice::Truncate))
        env.write(text);
}

void TestSandbox::removeEnv() const
{
    QFile::remove(QDir(assets()).filePath(kEnvFile));
}

QProcessEnvironment TestSandbox::environment(QProcessEnvironment base) const
{
    const QDir root(home());
    const std::vector<std::pair<QString, QString>> variables{
        {"HOME", home()},
        {"XDG_CONFIG_HOME", root.filePath("config")},
        {"XDG_DATA_HOME", root.filePath("data")},
        {"XDG_CACHE_HOME", root.filePath("cache")},
        {"XDG_STATE_HOME", root.filePath("state")},
        {"XDG_RUNTIME_DIR", root.filePath("runtime")},
        {kAssetsVariable, assets()},
    };
    for (const auto &[name, value] : variables)
        base.insert(name, value);
    base.remove(QString::fromLatin1(kSessionBus));
    return base;
}

void TestSandbox::enter() const
{
    // An empty base yields just the sandbox's own variables, so the rest of the process's
    // environment is left as it is. A removed name cannot show up in that list, hence the separate
    // unset of the session bus.
    const QProcessEnvironment sandboxed = environment(QProcessEnvironment());
    for (const QString &name : sandboxed.keys())
        qputenv(name.toUtf8().constData(), sandboxed.value(name).toUtf8());
    qunsetenv(kSessionBus);
}

} // namespace oz::test

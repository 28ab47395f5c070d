// The main of every test program: an offscreen QApplication with a fixed locale and time
// zone, so that formatting and date arithmetic read the same on every machine, in a sandbox of
// its own, so that no test reads or writes the developer's home, keychain or ".env".
#include "tests/support/test_sandbox.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TZ", "America/New_York");
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    QApplication app(argc, argv);
    const oz::test::TestSandbox sandbox;
    sandbox.enter();
    app.setOrganizationName(QStringLiteral("Ozmira"));
    app.setApplicationName(QStringLiteral("ozmira-tests"));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

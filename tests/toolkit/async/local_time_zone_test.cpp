/*
 * Tests that pinning names the system's zone file in TZ when the variable is unset, without
 * changing how a moment reads in local time, and leaves a zone that is already set alone.
 */
#include "toolkit/async/local_time_zone.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include <optional>

namespace {

// Puts TZ back as the test found it.
class TimeZoneVariable
{
public:
    TimeZoneVariable()
    {
        // Asks whether TZ is set rather than whether it is empty, so an empty value is restored as
        // empty and an unset one is unset again.
        if (qEnvironmentVariableIsSet("TZ"))
            m_saved = qgetenv("TZ");
    }
    ~TimeZoneVariable()
    {
        if (m_saved)
            qputenv("TZ", *m_saved);
        else
            qunsetenv("TZ");
    }

private:
    std::optional<QByteArray> m_saved;
};

TEST(PinLocalTimeZone, NamesTheSystemZoneOnlyWhenTzIsUnset)
{
    // Declared before the skip and the changes, so TZ is restored on every way out of the test.
    const TimeZoneVariable restore;
    if (!QFileInfo::exists(QStringLiteral("/etc/localtime")))
        GTEST_SKIP() << "no system zone file";

    qunsetenv("TZ");
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    const QString unpinned = moment.toLocalTime().toString(Qt::ISODateWithMs);
    tk::pinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
    EXPECT_EQ(moment.toLocalTime().toString(Qt::ISODateWithMs), unpinned);

    qputenv("TZ", "America/New_York");
    tk::pinLocalTimeZone();
    EXPECT_EQ(qgetenv("TZ"), "America/New_York");
}

} // namespace

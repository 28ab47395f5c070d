#pragma once
// What the organization onboarding screens' tests share: the flow fixture on a fake clock, a
// signed-in user without an organization, and finding and clicking what is on screen.
#include "tests/app/screens/testing/screen_flow_fixture.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/json/json.h>

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

// An organization as the server sends it.
QByteArray organizationJson(const QString &id, const QString &name);

class OnboardingFlow : public testing::Test
{
protected:
    static inline const QString kEmail = QStringLiteral("ada@print.example");

    OnboardingFlow();

    // The visible widget of that object name anywhere in the window, popups included.
    template <typename T = QAbstractButton>
    [[nodiscard]] T *find(const QString &objectName) const
    {
        for (T *widget : fixture.window.findChildren<T *>(objectName))
            if (widget->isVisible())
                return widget;
        return nullptr;
    }
    // Clicks it as a user would; false when it is not on screen.
    [[nodiscard]] bool click(const QString &objectName) const;
    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const;
    [[nodiscard]] tk::Json bodyOf(const QByteArray &method, const QString &path) const;
    // Keeps the splash screen where it is: its session check never gets an answer.
    void holdSplash();

    tk::FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(9, 0))};
    ScreenFlowFixture fixture;
};

} // namespace oz::test

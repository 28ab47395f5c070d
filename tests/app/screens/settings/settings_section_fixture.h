/*
 * Gives section tests a base class that turns a section's callbacks into plain lists and counters.
 * A test scripts the server's replies first, builds a section with the callbacks from actions(),
 * hands it to show(), and then drives its widgets. Saves travel through the real providers to the
 * loopback server, so a test waits for a toast to be recorded before it reads the requests. The
 * callbacks write into the test object itself, so they are usable only while that object lives.
 */
#pragma once
// A settings section shown as a page of the real navigator over a loopback server, with an
// administrator signed in and the page's actions recorded: the toasts asked for, the sign-outs
// and the after-save runs. The account's and the organization's requests go through the
// session's own holders.
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "providers/account_provider.h"
#include "providers/organization_provider.h"
#include "screens/settings/section_actions.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

// Pass std::nullopt as the phone for a user who has none stored.
inline User settingsUser(const QString &role = QStringLiteral("admin"), std::optional<qint64> phone = 4401234567)
{
    return User(std::nullopt, QStringLiteral("ann@print.example"), QStringLiteral("Ann Smith"), role, QStringLiteral("u1"),
                QStringLiteral("org1"), {.phone = phone});
}

class SettingsSectionTest : public testing::Test
{
protected:
    // The fixture member is fully built before this body runs, so this user is the one in place
    // when a test starts.
    SettingsSectionTest() { CurrentUser::set(settingsUser()); }

    FakeServer &server() { return fixture.transport.server; }

    // The confirm callback is left empty here. A test whose section asks a question must fill it
    // in before building the section, as WorkspaceSectionsTest::open does.
    [[nodiscard]] settings::SectionActions actions()
    {
        // The saving callbacks capture this pointer by value and look up the notifier when they
        // are called, not when they are made.
        tk::ProviderContainer *container = &fixture.container;
        return {.toastOk = [this](const QString &title) { oks << title; },
                .toastError = [this](const QString &error) { errors << error; },
                .confirm = {},
                .signOut = [this] { ++signOuts; },
                .afterSave = [this] { ++afterSaves; },
                .saveProfile = [container](QString name, QString phone) {
                    return container->notifier(accountNotifierProvider).saveProfile(std::move(name), std::move(phone));
                },
                .changePassword = [container](QString current, QString next) {
                    return container->notifier(accountNotifierProvider).changePassword(std::move(current), std::move(next));
                },
                .updateOrganization = [container](std::optional<QString> name, std::optional<QString> description,
                                                  std::optional<QString> address) {
                    // A value that is absent stays absent on the way through, which lets a section
                    // send just the fields it owns.
                    return updateOrganizationDetails(container->ref(), {.name = std::move(name), .description = std::move(description), .companyAddress = std::move(address)});
                },
                .uploadLogo = [container](QString fileName, QByteArray bytes) {
                    return container->notifier(organizationNotifierProvider).updateProfileImage(std::move(fileName), std::move(bytes));
                },
                .removeLogo = [container] { return container->notifier(organizationNotifierProvider).removeProfileImage(); },
                .followLogo = [container](const QString &url, QObject *context,
                                          std::function<void(const tk::AsyncValue<QByteArray> &)> render) {
                    return container->ref().watch(organizationLogoProvider(url), context, std::move(render));
                }};
    }

    // Shows `section` as the navigator's page at the window's present size.
    template<typename Section>
    Section *show(Section *section)
    {
        (void)fixture.navigator->push(section, QStringLiteral("/settings-section"));
        // Lets events queued by the push run before the caller looks at the section.
        QCoreApplication::processEvents();
        return section;
    }

    void resize(int width, int height)
    {
        fixture.window.resize(width, height);
        // The navigator may take the new width only after further events, so wait for it; the
        // height isn't waited for.
        EXPECT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width; }));
    }

    [[nodiscard]] QList<RecordedRequest> requestsTo(const QString &path) const
    {
        // Matches the path alone, whatever the method or query, and keeps the server's order, so
        // last() is the newest match.
        QList<RecordedRequest> found;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            if (request.path == path)
                found << request;
        return found;
    }

    ScreenFlowFixture fixture;
    // Toasts are appended in order, so comparing the whole list also proves that no other toast
    // came.
    QStringList oks;
    QStringList errors;
    int signOuts = 0;
    int afterSaves = 0;
};

// Types `text` into `edit` as the user would, after clearing it.
template<typename Edit>
void retype(Edit *edit, const QString &text)
{
    // Real key events make the widget report edits as it does for a user. An empty text just
    // leaves the field cleared.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace oz::test

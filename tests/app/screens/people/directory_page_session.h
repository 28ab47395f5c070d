#pragma once
// A people directory page's test over a signed-in session and the real socket.io peer: the
// page stands on a navigator in a 1280 × 720 window, toasts show over it, the user's alert
// switches are the test's own, and the frames the peer receives and the pushes it sends are a
// call away.
#include "components/toast/app_toast.h"
#include "components/toast/toast_manager.h"
#include "core/app_routes/root_key_providers.h"
#include "core/models/current_user.h"
#include "core/services/notification_prefs.h"
#include "providers/settings_device_provider.h"
#include "screens/people/directory_toolbar.h"
#include "tests/app/providers/session_clients.h"
#include "tests/app/screens/people/people_fixtures.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QCoreApplication>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::test {

class DirectoryPageSession : public SessionClients
{
protected:
    void SetUp() override
    {
        SessionClients::SetUp();
        CurrentUser::set(signedInAs("admin"));
        session = std::make_unique<tk::ProviderContainer>(std::vector<tk::Override>{notificationPrefsProvider.overrideWithValue(&prefs)});
        navigator = new tk::Navigator(session->read(navigatorKeyProvider), {}, &window);
        AppToast::init(session->read(navigatorKeyProvider));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        window.resize(1280, 720);
        window.show();
    }
    void TearDown() override
    {
        ToastManager::instance().dismiss();
        delete navigator;
        session.reset();
        CurrentUser::clear();
    }

    // Pushes a change of `type` to the record named `id` under `idKey` ("memberId",
    // "companyId"), with the record under `recordKey` when one is given.
    void pushChange(const char *nsp, const char *event, const char *idKey, const char *type, const char *id, const char *recordKey,
                    tk::Json record)
    {
        tk::Json change{{"type", type}, {idKey, id}, {"timestamp", "2026-01-05T10:00:00Z"}};
        if (!record.is_null())
            change[recordKey] = std::move(record);
        ASSERT_TRUE(peer.emitEvent(QString::fromLatin1(nsp), QString::fromLatin1(event), tk::Json::array({change})));
    }

    // How many `event` frames the peer received with `id` among their arguments; with an empty
    // `id`, every one. The record also names the socket, whose random id can hold "c1" or "m3",
    // so the arguments are compared, never the record's text.
    [[nodiscard]] int eventsSent(const char *event, const char *id) const
    {
        int count = 0;
        for (const tk::Json &record : peer.records()) {
            if (record.value("type", std::string()) != "event" || record.value("event", std::string()) != event)
                continue;
            const tk::Json arguments = record.value("args", tk::Json::array());
            count += *id == '\0' || std::find(arguments.begin(), arguments.end(), tk::Json(id)) != arguments.end();
        }
        return count;
    }

    void widen(int width)
    {
        window.resize(width, 720);
        QCoreApplication::processEvents();
    }

    // "All 3*": each chip's label, count and, when chosen, a star.
    static QStringList chipsOf(const people::DirectoryToolbar &toolbar)
    {
        QStringList labels;
        for (const people::DirectoryChip *chip : toolbar.findChildren<people::DirectoryChip *>())
            labels << chip->entry().label + " " + QString::number(chip->entry().count) + (chip->selected() ? "*" : "");
        return labels;
    }

    NotificationPrefs prefs;
    std::unique_ptr<tk::ProviderContainer> session;
    QWidget window;
    tk::Navigator *navigator = nullptr;
};

} // namespace oz::test

#pragma once
// The update check that the sign-in screen and the desktop shell start when they open (through
// UpdateCheckNotifier): reads the feed at "API_URL" + "/updates/appcast.xml" and finds a newer
// release for this platform to offer or, once after every change of the running version, what
// is new in it; `show` opens the update offer sheet or the after-update dialog for it. Every
// failure stays on the console; the caller is never failed.
#include "self_update/release_note.h"
#include "self_update/update_prompt.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <optional>

class QWidget;

namespace oz {

struct UpdateCheckOptions {
    QByteArray publicKey;  // the key updates must be signed with
    QUrl whatsNewVideo;    // the after-update dialog's video
    static UpdateCheckOptions ofBuild();
};

class UpdateCheck final
{
public:
    static inline const QString kShownKey = QStringLiteral("lastVersionReleaseNotesShown");

    UpdateCheck() = delete;

    // What the feed has for the user, none when there is nothing to show or the check failed.
    [[nodiscard]] static QCoro::Task<std::optional<UpdatePrompt>> checkForUpdate(UpdateCheckOptions options);
    // Opens the prompt's dialog over the navigator `context` is shown in, without waiting.
    static void show(QWidget *context, const UpdatePrompt &prompt);

    // Whether the after-update dialog is due while the running version is up to date.
    [[nodiscard]] static bool afterUpdateDue(const std::optional<QString> &stored, const QString &running);

    // The notes built into this version, shown after an update.
    [[nodiscard]] static QList<ReleaseNote> builtInNotes();

    static void showAfterUpdateReleaseNotes(QWidget *context, const QString &version, const QUrl &video);
};

} // namespace oz

#pragma once
// The update check that the sign-in screen and the desktop shell start when they open: reads
// the feed at "API_URL" + "/updates/appcast.xml", offers a newer release for this platform in
// the update offer sheet, or, once after every change of the running version, shows what is
// new in the after-update dialog. Every failure stays on the console; the caller is never failed.
#include "self_update/release_note.h"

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

    // Both dialogs open over the navigator `context` is shown in. Start it without waiting.
    [[nodiscard]] static QCoro::Task<> checkForUpdate(QWidget *context, UpdateCheckOptions options = UpdateCheckOptions::ofBuild());

    // Whether the after-update dialog is due while the running version is up to date.
    [[nodiscard]] static bool afterUpdateDue(const std::optional<QString> &stored, const QString &running);

    // The notes built into this version, shown after an update.
    [[nodiscard]] static QList<ReleaseNote> builtInNotes();

    static void showAfterUpdateReleaseNotes(QWidget *context, const QString &version, const QUrl &video);
};

} // namespace oz

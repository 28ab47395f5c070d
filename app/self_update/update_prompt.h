#pragma once
// What an update check found to show the user: a newer release to offer with the feed's
// notes, or, once after the running version changed, what is new in it. UpdateCheck finds it,
// UpdateCheckNotifier holds it until a page shows it.
#include "self_update/release_note.h"
#include "self_update/update_offer.h"

#include <QUrl>

#include <variant>

namespace oz {

struct UpdateAvailable {
    UpdateOffer offer;
    QList<ReleaseNote> notes;
    friend bool operator==(const UpdateAvailable &, const UpdateAvailable &) = default;
};

struct WhatsNew {
    QString version; // the running version
    QUrl video;      // the after-update dialog's demo video
    friend bool operator==(const WhatsNew &, const WhatsNew &) = default;
};

using UpdatePrompt = std::variant<UpdateAvailable, WhatsNew>;

} // namespace oz

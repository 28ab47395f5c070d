#pragma once
// The projects an administrator pinned to the sidebar, kept in the preference store under
// "pinned_project_ids" as a list of ids in pinning order.
#include "components/toast/toast_tone.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace oz {

inline const QString kPinnedProjectIdsKey = QStringLiteral("pinned_project_ids");

// The stored ids; an empty list when none are stored. A failure of the store goes to the caller.
[[nodiscard]] QCoro::Task<QStringList> loadPinnedProjectIds();

// What pinning or unpinning one project makes of the pins, and what the user is told.
struct PinToggle {
    QStringList ids;
    QString message;
    ToastTone tone = ToastTone::info;
    friend bool operator==(const PinToggle &, const PinToggle &) = default;
};

// A pinned id is unpinned where it stands; another is appended. The pin's message is shorter in
// a phone-wide window, which has no sidebar to name.
[[nodiscard]] PinToggle togglePin(QStringList ids, const QString &projectId, bool wideWindow);

// Reads the stored ids, toggles `projectId` and stores the result, which it returns with the
// message. A failure of the store goes to the caller and stores nothing.
[[nodiscard]] QCoro::Task<PinToggle> storePinToggle(QString projectId, bool wideWindow);

} // namespace oz

#pragma once
// The rules of the full-page project form as values: its fixed choices, the checks of a
// submit and their messages, the client choices and the project a submit sends.
#include "core/models/company.h"
#include "core/models/project.h"
#include "enums/priority_level.h"

#include <QDate>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace oz {

// What the form offers as the kind of work; the choice stays on the form and is never sent.
[[nodiscard]] const QStringList &projectTypes();
// "Low", "Medium", "High".
[[nodiscard]] QString priorityLevelLabel(PriorityLevel level);

struct AddProjectDraft {
    QString name;
    QString description;
    std::vector<Company> clients; // one at most: a pick replaces it
    PriorityLevel priority = PriorityLevel::low;
    std::optional<QDate> startDate;
    std::optional<QDate> deadline;
};

// The messages under the fields, none when the field passes.
[[nodiscard]] std::optional<QString> projectNameError(const QString &name);
[[nodiscard]] std::optional<QString> clientsError(const std::vector<Company> &clients);
// The first failing check of the two dates; the same day for both passes.
[[nodiscard]] std::optional<QString> timelineError(const std::optional<QDate> &startDate, const std::optional<QDate> &deadline);

// The client list's entries: the customers not chosen yet, in the list's order, then the
// placeholder that leads to creating a client.
[[nodiscard]] std::vector<Company> clientChoices(const std::vector<Company> &companies, const std::vector<Company> &chosen);
[[nodiscard]] QString clientChoiceHint(const std::vector<Company> &chosen);

// One of the palette's six colours, each as likely, drawn anew for every submit.
[[nodiscard]] QRgb drawProjectColour();
// The project a valid submit sends: name and description as typed, the start and deadline at
// the start of their days in local time, the priority's position.
[[nodiscard]] Project addedProject(const AddProjectDraft &draft, QRgb colour);

} // namespace oz

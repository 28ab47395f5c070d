#pragma once
// The New Project dialog's rules as values: the companies it offers as customers, its palette,
// when a submit may send, and the project a submit sends.
#include "core/models/company.h"
#include "core/models/project.h"

#include <QDate>
#include <QRgb>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace oz {

// Blue, violet, green, amber, red, sky; the dialog shows and stores each through the look's tone.
inline constexpr std::array<QRgb, 6> kProjectPalette{0xFF2563EB, 0xFF8B5CF6, 0xFF10B981, 0xFFF59E0B, 0xFFEF4444, 0xFF0EA5E9};

// What the dialog holds; the colour is the chosen swatch as shown (toned).
struct ProjectDraft {
    QString name;
    QString description;
    std::vector<Company> customers; // one at most: a pick replaces it
    std::optional<QDate> dueDate;
    QRgb colour = kProjectPalette[0];
};

// The companies of the live list that are customers and not chosen yet, in the list's order.
[[nodiscard]] std::vector<Company> customerOptions(const std::vector<Company> &companies, const std::vector<Company> &chosen);
// A name that is not blank and a customer.
[[nodiscard]] bool canSubmit(const ProjectDraft &draft);
// The day's midnight in local time: how a picked day travels.
[[nodiscard]] DateTime startOfLocalDay(QDate day);
// The project a submit at `now` sends: name and description as typed, normal priority, the
// production start at `now`, the due day at its start in local time.
[[nodiscard]] Project newProject(const ProjectDraft &draft, const DateTime &now);
// A failure's text as the user reads it: "Exception: " taken out wherever it stands.
[[nodiscard]] QString failureText(QString text);

} // namespace oz

#pragma once
// What the project page's "Basic Information" card shows of a project, as values: its rows in
// order, each a label and a value in a colour (a light value, toned when shown).
#include "core/models/company.h"
#include "core/models/project.h"
#include "core/theme/theme_tokens.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace oz {

inline constexpr QRgb kProjectValueInk = colours::kInk;
inline constexpr QRgb kProjectLowPriorityInk = 0x61000000;
inline constexpr QRgb kProjectBlueInk = 0xFF2563EB;
inline constexpr QRgb kProjectRedInk = 0xFFD53D3C;
inline constexpr QRgb kProjectFinishedInk = 0xFF19A74E;
inline constexpr QRgb kProjectOtherStageInk = 0xFFF59E0B;

struct ProjectInfoRow {
    QString label;
    QString value;
    QRgb colour = kProjectValueInk;
    friend bool operator==(const ProjectInfoRow &, const ProjectInfoRow &) = default;
};

// The clients' names, each as the company list names it or else as the project does, joined
// by ", ".
[[nodiscard]] QString projectClientNames(const Project &project, const std::vector<Company> &companies);
// "Client" or "Clients", "Priority", "Start Date" and "End Date" when the project has them,
// and "Stage".
[[nodiscard]] std::vector<ProjectInfoRow> projectInfoRows(const Project &project, const std::vector<Company> &companies);

} // namespace oz

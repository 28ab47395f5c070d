#pragma once
// The six sections of the settings page in their order, each with its label, its group and
// its icon: the one table the navigation column, the phone list and the pushed pages read.
#include "components/app_icon.h"

#include <QString>

#include <vector>

namespace oz::settings {

enum class Section { profile, security, notifications, preferences, organization, documents };

enum class SectionGroup { account, workspace };

struct SectionInfo {
    Section value;
    QString label;
    SectionGroup group;
    AppIcon icon;
    // Where the application's icons lack the section's (a bell, sliders): the line drawing the
    // navigation column paints instead.
    const char *drawing;
    // The phone list draws some sections with another icon.
    AppIcon phoneIcon;
    // The tint of the section's tile in the phone list, as a light ARGB token value.
    QRgb tint;
};

[[nodiscard]] const std::vector<SectionInfo> &sectionTable();
[[nodiscard]] const SectionInfo &sectionInfo(Section section);
[[nodiscard]] QString groupLabel(SectionGroup group);

} // namespace oz::settings

/*
 * Builds the section table once, at the first call, and hands out references to that one copy.
 * Lookups use the enum's value as an index, so the rows must stand in the order Section declares
 * them.
 */
#include "screens/settings/settings_section.h"

#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_icons.h"

namespace oz::settings {

const std::vector<SectionInfo> &sectionTable()
{
    static const std::vector<SectionInfo> table{
        {Section::profile, QStringLiteral("Profile"), SectionGroup::account, AppIcon::Person, nullptr, AppIcon::Person, colours::kPrimary},
        {Section::security, QStringLiteral("Security"), SectionGroup::account, AppIcon::Lock, nullptr, AppIcon::Lock, colours::kSuccess},
        {Section::notifications, QStringLiteral("Notifications"), SectionGroup::account, AppIcon::MailRead, icons::kBell, AppIcon::MailRead, colours::kDanger},
        {Section::preferences, QStringLiteral("Preferences"), SectionGroup::account, AppIcon::Settings, icons::kSliders, AppIcon::Settings, colours::kViolet},
        {Section::organization, QStringLiteral("Organization"), SectionGroup::workspace, AppIcon::Building, nullptr, AppIcon::Building, colours::kIndigo},
        {Section::documents, QStringLiteral("Quotations & invoices"), SectionGroup::workspace, AppIcon::Receipt, nullptr, AppIcon::Description,
         colours::kWarning},
    };
    return table;
}

const SectionInfo &sectionInfo(Section section)
{
    // Section::organization has the value 4 and so reads the fifth row. A section added without a
    // row makes at() throw, while swapped rows would return the wrong entry without any error.
    return sectionTable().at(static_cast<std::size_t>(section));
}

QString groupLabel(SectionGroup group)
{
    // Every group other than account reads as "Workspace", so a third one needs its own case.
    return group == SectionGroup::account ? QStringLiteral("Account") : QStringLiteral("Workspace");
}

} // namespace oz::settings

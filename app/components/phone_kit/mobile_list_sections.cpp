/*
 * Stacks the grouped sections in one host widget, building each section's rows from its items on
 * the way. The index of an item tells its row whether it is the last, which governs the separator
 * in the Apple look.
 */
#include "components/phone_kit/mobile_list_sections.h"

#include "components/phone_kit/mobile_grouped_section.h"
#include "components/phone_kit/mobile_list_row.h"
#include "components/phone_kit/phone_look.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz {
namespace {

QWidget *mobileListSection(const MobileListSection &section, const ScreenTheme &theme)
{
    std::vector<QWidget *> rows;
    for (std::size_t i = 0; i < section.items.size(); ++i)
        rows.push_back(new MobileListRow(section.items[i], i + 1 == section.items.size(), theme));
    return new MobileGroupedSection(section.title, std::nullopt, rows, theme);
}

} // namespace

QWidget *mobileListSections(const std::vector<MobileListSection> &sections, const ScreenTheme &theme)
{
    // Created without a parent: the caller takes it over, as a rule by adding it to a layout.
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("mobileListSections"));
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(isAppleLook() ? space::k24 : space::k8);
    for (const MobileListSection &section : sections)
        column->addWidget(mobileListSection(section, theme));
    // Takes up spare height at the bottom, so short lists stay at the top.
    column->addStretch();
    return host;
}

} // namespace oz

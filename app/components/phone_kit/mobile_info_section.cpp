/*
 * Makes a view for each info row, marks the final one as last so that it draws no separator, and
 * hands them to a grouped section as their new parent.
 */
#include "components/phone_kit/mobile_info_section.h"

#include "components/phone_kit/mobile_grouped_section.h"
#include "components/phone_kit/mobile_info_row_view.h"

namespace oz {

QWidget *mobileInfoSection(const MobileInfoSection &section, const ScreenTheme &theme)
{
    std::vector<QWidget *> rows;
    for (std::size_t i = 0; i < section.rows.size(); ++i)
        rows.push_back(new MobileInfoRowView(section.rows[i], i + 1 == section.rows.size(), theme));
    return new MobileGroupedSection(section.title, section.footer, rows, theme);
}

} // namespace oz

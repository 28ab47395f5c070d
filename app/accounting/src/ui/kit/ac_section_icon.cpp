/*
 * Maps a section to its icon with one switch; several sections share an icon, so an icon does not
 * identify its section.
 */
#include "accounting/src/ui/kit/ac_section_icon.h"

namespace oz::accounting {

AcIcon sectionIcon(AcSection section)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a newly added section.
    switch (section) {
    case AcSection::dashboard:
        return AcIcon::home;
    case AcSection::sales:
        return AcIcon::receipt;
    case AcSection::quotes:
    case AcSection::purchaseOrders:
    case AcSection::journals:
        return AcIcon::document;
    case AcSection::purchases:
        return AcIcon::storefront;
    case AcSection::contacts:
        return AcIcon::users;
    case AcSection::banking:
        return AcIcon::bank;
    case AcSection::products:
    case AcSection::inventory:
        return AcIcon::package;
    case AcSection::pricing:
        return AcIcon::tag;
    case AcSection::projects:
        return AcIcon::building;
    case AcSection::accounts:
        return AcIcon::wallet;
    case AcSection::budgets:
    case AcSection::reports:
        return AcIcon::chart;
    case AcSection::tax:
        return AcIcon::lock;
    case AcSection::settings:
        return AcIcon::sliders;
    }
    // Reached only by a value without a case above, which gets the plain document icon.
    return AcIcon::document;
}

} // namespace oz::accounting

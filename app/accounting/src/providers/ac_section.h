/*
 * Maps each accounting section to its label and navigation group. kAcSections gives the
 * enumerators as a list to walk, and the two switches answer for a given section, so a new section
 * needs its enumerator, its array entry and a case in both switches.
 */
#pragma once
// The seventeen sections of the accounting module, in the order of its navigation, with the
// label shown for each and the navigation group it belongs to.
#include <QString>

#include <array>

namespace oz::accounting {

enum class AcSection {
    dashboard,
    sales,
    quotes,
    purchases,
    purchaseOrders,
    contacts,
    banking,
    products,
    inventory,
    pricing,
    projects,
    accounts,
    journals,
    budgets,
    tax,
    reports,
    settings,
};

// Repeats the enum's order, so an entry's index equals its enumerator's value: dashboard is 0,
// settings 16. The size is written out: an 18th entry does not compile until it is raised, while a
// size larger than the list fills the rest with value 0, which is dashboard again.
inline constexpr std::array<AcSection, 17> kAcSections{
    AcSection::dashboard, AcSection::sales,     AcSection::quotes,   AcSection::purchases, AcSection::purchaseOrders,
    AcSection::contacts,  AcSection::banking,   AcSection::products, AcSection::inventory, AcSection::pricing,
    AcSection::projects,  AcSection::accounts,  AcSection::journals, AcSection::budgets,   AcSection::tax,
    AcSection::reports,   AcSection::settings,
};

// The text shown for the section.
[[nodiscard]] inline QString sectionLabel(AcSection section)
{
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a section without a label.
    switch (section) {
    case AcSection::dashboard:
        return QStringLiteral("Overview");
    case AcSection::sales:
        return QStringLiteral("Sales");
    case AcSection::quotes:
        return QStringLiteral("Quotes");
    case AcSection::purchases:
        return QStringLiteral("Purchases");
    case AcSection::purchaseOrders:
        return QStringLiteral("Purchase orders");
    case AcSection::contacts:
        return QStringLiteral("Contacts");
    case AcSection::banking:
        return QStringLiteral("Cash & banking");
    case AcSection::products:
        return QStringLiteral("Products");
    case AcSection::inventory:
        return QStringLiteral("Inventory");
    case AcSection::pricing:
        return QStringLiteral("Price management");
    case AcSection::projects:
        return QStringLiteral("Project costing");
    case AcSection::accounts:
        return QStringLiteral("Chart of accounts");
    case AcSection::journals:
        return QStringLiteral("Journal entries");
    case AcSection::budgets:
        return QStringLiteral("Budgets");
    case AcSection::tax:
        return QStringLiteral("Tax & compliance");
    case AcSection::reports:
        return QStringLiteral("Financial reports");
    case AcSection::settings:
        return QStringLiteral("Settings");
    }
    // Reached only by a value outside the enumerators, such as 17 cast to AcSection; the result is
    // then a null QString.
    return {};
}

// The navigation group it belongs to.
[[nodiscard]] inline QString sectionGroup(AcSection section)
{
    // The groups follow the navigation order without a break, taking 1, 5, 1, 4, 3, 2 and 1
    // sections, 17 in all. Walking kAcSections therefore meets each group once; a section moved
    // within the list could split its group.
    switch (section) {
    case AcSection::dashboard:
        return QStringLiteral("Home");
    case AcSection::sales:
    case AcSection::quotes:
    case AcSection::purchases:
    case AcSection::purchaseOrders:
    case AcSection::contacts:
        return QStringLiteral("Sales & purchasing");
    case AcSection::banking:
        return QStringLiteral("Cash management");
    case AcSection::products:
    case AcSection::inventory:
    case AcSection::pricing:
    case AcSection::projects:
        return QStringLiteral("Inventory & projects");
    case AcSection::accounts:
    case AcSection::journals:
    case AcSection::budgets:
        return QStringLiteral("General ledger");
    case AcSection::tax:
    case AcSection::reports:
        return QStringLiteral("Reports & compliance");
    case AcSection::settings:
        return QStringLiteral("Administration");
    }
    return {};
}

} // namespace oz::accounting

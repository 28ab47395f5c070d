/*
 * Gives each listed subtype its fixed English text through a switch without a default branch,
 * which lets compilers that warn about unhandled enumerators point at a subtype added without a
 * label.
 */
#include "accounting/src/domain/account_subtype_label.h"

namespace oz::accounting {

QString accountSubtypeLabel(AccountSubtype subtype)
{
    switch (subtype) {
    case AccountSubtype::bank:
        return QStringLiteral("Bank");
    case AccountSubtype::cash:
        return QStringLiteral("Cash");
    case AccountSubtype::receivable:
        return QStringLiteral("Accounts receivable");
    case AccountSubtype::inventory:
        return QStringLiteral("Inventory");
    // The wording does not follow the enumerator names: this one reads "Tax recoverable", while
    // receivable and payable gain "Accounts". The texts therefore cannot be derived from the names
    // and have to be written out.
    case AccountSubtype::taxReceivable:
        return QStringLiteral("Tax recoverable");
    case AccountSubtype::currentAsset:
        return QStringLiteral("Current asset");
    case AccountSubtype::fixedAsset:
        return QStringLiteral("Fixed asset");
    case AccountSubtype::payable:
        return QStringLiteral("Accounts payable");
    case AccountSubtype::taxPayable:
        return QStringLiteral("Tax payable");
    case AccountSubtype::currentLiability:
        return QStringLiteral("Current liability");
    case AccountSubtype::longTermLiability:
        return QStringLiteral("Long-term liability");
    case AccountSubtype::equity:
        return QStringLiteral("Equity");
    case AccountSubtype::retainedEarnings:
        return QStringLiteral("Retained earnings");
    case AccountSubtype::revenue:
        return QStringLiteral("Revenue");
    case AccountSubtype::otherIncome:
        return QStringLiteral("Other income");
    case AccountSubtype::costOfSales:
        return QStringLiteral("Cost of sales");
    case AccountSubtype::operatingExpense:
        return QStringLiteral("Operating expense");
    case AccountSubtype::otherExpense:
        return QStringLiteral("Other expense");
    }
    // Reached only by a value that matches none of the cases, such as an arbitrary integer cast to
    // the enum. The caller then gets a null QString, which also tests as empty.
    return {};
}

} // namespace oz::accounting

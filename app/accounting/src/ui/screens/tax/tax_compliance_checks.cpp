/*
 * Works out the rows of the tax compliance list from the book settings, the contacts lacking a tax
 * number and the number of overdue returns. It reads nothing else and changes nothing, so the
 * caller has to call it again when one of these changes.
 */
#include "accounting/src/ui/screens/tax/tax_compliance_checks.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/domain/tax_regime.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"

namespace oz::accounting {

// The caller supplies lacking already filtered; here it is only tested for being empty and turned
// into the detail text.
std::vector<TaxComplianceCheck> taxComplianceChecks(const BookSettings &settings, const std::vector<Contact> &lacking,
                                                    int overdueReturns)
{
    const QString numberLabel = settings.regime().taxNumberLabel;
    const TaxCheckVerdict own = ownTaxNumberCheck(settings);
    const QString settingsLabel = QStringLiteral("Settings");
    // The order here is the order of the result. A row without an action leaves it unset, and the
    // contacts action appears only while a number is lacking. One overdue return reads "1 return
    // past the deadline", three read "3 returns past the deadline". The last two rows state how
    // the books work, so they pass whatever the input.
    return {
        {.title = QStringLiteral("Your ") + numberLabel, .passes = own.passes, .detail = own.detail, .action = settingsLabel},
        {.title = QStringLiteral("Customer ") + numberLabel + QStringLiteral("s"),
         .passes = lacking.empty(),
         .detail = customerTaxNumberDetail(lacking),
         .action = lacking.empty() ? std::nullopt : std::optional(QStringLiteral("Contacts")),
         .target = AcSection::contacts},
        {.title = QStringLiteral("Returns filed on time"),
         .passes = overdueReturns == 0,
         .detail = overdueReturns == 0 ? QStringLiteral("No overdue returns")
                                       : QString::number(overdueReturns) + QStringLiteral(" return") +
                                             (overdueReturns == 1 ? QString() : QStringLiteral("s")) + QStringLiteral(" past the deadline")},
        {.title = QStringLiteral("Closed periods locked"),
         .passes = settings.lockDate.has_value(),
         .detail = settings.lockDate ? QStringLiteral("Nothing can be posted on or before ") + formatDay(*settings.lockDate)
                                     : QStringLiteral("No lock date – filed periods can still be changed"),
         .action = settingsLabel},
        {.title = QStringLiteral("Audit trail"),
         .passes = true,
         .detail = QStringLiteral("Posted entries are immutable and corrected by reversal; every change is logged with its user")},
        {.title = QStringLiteral("Sequential numbering"),
         .passes = true,
         .detail = QStringLiteral("Document numbers are assigned on posting, so there are no gaps from discarded drafts")},
    };
}

} // namespace oz::accounting

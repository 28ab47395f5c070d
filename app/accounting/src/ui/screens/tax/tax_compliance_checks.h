#pragma once
// The compliance health check of the tax screen: six controls in a fixed order, each passing or
// not, with a line of detail and, for some, the section of the module where it is put right.
//
//   for (const TaxComplianceCheck &check : taxComplianceChecks(settings, lacking, overdue)) ...
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/domain/book_settings.h"

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

struct TaxComplianceCheck {
    QString title;
    bool passes = false;
    QString detail;
    // The button's label and the section it opens.
    std::optional<QString> action;
    AcSection target = AcSection::settings;

    friend bool operator==(const TaxComplianceCheck &, const TaxComplianceCheck &) = default;
};

// `lacking`: the invoiced customers without a tax number, in the contacts' order.
[[nodiscard]] std::vector<TaxComplianceCheck> taxComplianceChecks(const BookSettings &settings, const std::vector<Contact> &lacking,
                                                                  int overdueReturns);

} // namespace oz::accounting

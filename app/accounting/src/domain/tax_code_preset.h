#pragma once
// A tax code that new books of a regime start with: short code, name, rate in percent, category.
#include "accounting/src/data/enums.h"

#include <QString>

namespace oz::accounting {

struct TaxCodePreset {
    QString code;
    QString name;
    double rate = 0;
    TaxCategory category = TaxCategory::standard;

    friend bool operator==(const TaxCodePreset &, const TaxCodePreset &) = default;
};

} // namespace oz::accounting

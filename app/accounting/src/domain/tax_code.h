#pragma once
// One tax code of the books, as document lines refer to it by id: its rate in percent (5 for
// 5 %) and the category that decides how the line math applies it.
#include "accounting/src/domain/tax_category.h"

#include <QDateTime>
#include <QString>

namespace oz::accounting {

struct TaxCode {
    QString id;
    QString code;
    QString name;
    double rate = 0;
    TaxCategory category = TaxCategory::standard;
    bool isActive = true;
    QDateTime createdAt;

    friend bool operator==(const TaxCode &, const TaxCode &) = default;
};

} // namespace oz::accounting

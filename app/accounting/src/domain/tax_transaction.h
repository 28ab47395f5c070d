#pragma once
// One taxed posting of a tax period, as the period's transaction list shows it.
#include "accounting/src/data/enums.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <optional>

namespace oz::accounting {

struct TaxTransaction {
    QDate date;
    QString number; // of the document or entry
    QString memo;
    std::optional<QString> contactName;
    QString taxCode; // the tax code's short code
    TaxDirection direction{};
    qint64 net = 0;
    qint64 tax = 0;

    [[nodiscard]] static TaxTransaction fromJson(const tk::Json &json);

    friend bool operator==(const TaxTransaction &, const TaxTransaction &) = default;
};

} // namespace oz::accounting

#pragma once
// The five fields of a Saudi simplified tax invoice's QR code (Phase 1), in tag order:
// seller's name, seller's VAT number, time of the invoice, total with VAT and VAT total, the
// amounts as decimal text (Money::editable of the book currency).
#include <QDateTime>
#include <QString>

namespace oz::accounting {

struct ZatcaQrFields {
    QString sellerName;
    QString vatNumber;
    QDateTime timestamp;
    QString total;
    QString vatTotal;

    friend bool operator==(const ZatcaQrFields &, const ZatcaQrFields &) = default;
};

} // namespace oz::accounting

#pragma once
// An amount of a payment or a credit document put against one document.
#include <toolkit/json/json.h>

#include <QString>

namespace oz::accounting {

struct AllocationInput {
    QString documentId;
    qint64 amountMinor = 0;

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const AllocationInput &, const AllocationInput &) = default;
};

} // namespace oz::accounting

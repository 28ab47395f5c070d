#pragma once
// A tax return as the server prepares it for a period: its boxes in order, and the tax owed each way.
#include <toolkit/json/json.h>

#include <QString>

#include <optional>
#include <vector>

namespace oz::accounting {

// One box of a prepared return, as the return form of the regime names it.
struct ReturnLine {
    QString box;
    QString label;
    std::optional<qint64> net; // none for a box without a net amount
    std::optional<qint64> tax;
    bool isTotal = false;    // shown emphasised
    bool wholeUnits = false; // reported in whole currency units
    std::optional<QString> section; // heading of the box's group

    [[nodiscard]] static ReturnLine fromJson(const tk::Json &json);

    friend bool operator==(const ReturnLine &, const ReturnLine &) = default;
};

struct VatReturnResult {
    std::vector<ReturnLine> lines; // in the server's order
    qint64 outputTax = 0;
    qint64 inputTax = 0;

    [[nodiscard]] static VatReturnResult fromJson(const tk::Json &json);
    // What the return asks to pay (negative: to reclaim).
    [[nodiscard]] qint64 net() const { return outputTax - inputTax; }

    friend bool operator==(const VatReturnResult &, const VatReturnResult &) = default;
};

} // namespace oz::accounting

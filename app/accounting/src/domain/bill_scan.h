#pragma once
// The server's reading of a supplier's bill: a draft bill (supplier contact, dates, reference,
// lines with accounts and tax codes), the supplier and total as printed, the checks on what did
// not add up and a confidence grade, with the pages that were read. The document editor opens
// it as a draft for a person to review; nothing is saved by the scan itself. Every text here
// comes from an outside document: screens show it as plain text, never as rich text.
#include "accounting/src/domain/scan_upload.h"

#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace oz::accounting {

enum class ScanCheckLevel { error, warning, info };

enum class ScanConfidence { high, medium, low };

// The supplier as printed on the bill.
struct ScannedSupplier {
    std::optional<QString> name;
    std::optional<QString> taxNumber;
    std::optional<QString> address;
    std::optional<QString> email;
    std::optional<QString> phone;

    friend bool operator==(const ScannedSupplier &, const ScannedSupplier &) = default;
};

struct ScannedLine {
    std::optional<QString> productId; // the stock product the server matched
    QString description;
    double quantity = 0;
    qint64 unitPriceMinor = 0;
    double discountPercent = 0;
    QString accountId; // expense or stock account
    std::optional<QString> taxCodeId;

    friend bool operator==(const ScannedLine &, const ScannedLine &) = default;
};

// One finding of the reading, about a field or ("line:2") one line of the draft.
struct ScanCheck {
    QString field;
    ScanCheckLevel level{};
    QString message; // shown as it stands

    // The line position (from 0) a "line:<n>" field names; none for every other field.
    [[nodiscard]] std::optional<int> lineIndex() const;

    friend bool operator==(const ScanCheck &, const ScanCheck &) = default;
};

struct BillScan {
    std::optional<QString> contactId; // the supplier contact matched in the books
    QDate issueDate;
    std::optional<QDate> dueDate;
    std::optional<QString> reference; // the supplier's bill number
    bool taxInclusive = false;
    std::vector<ScannedLine> lines;
    ScannedSupplier supplier;
    std::optional<qint64> totalMinor; // as printed
    std::vector<ScanCheck> checks;
    ScanConfidence confidence{};
    qint64 attempts = 0; // above 1: the first reading did not add up and the bill was read again
    std::vector<ScanUpload> pages; // in the order sent

    // Throws DecodeError on a missing or mistyped key or an unknown level or confidence name.
    [[nodiscard]] static BillScan fromJson(const tk::Json &json, std::vector<ScanUpload> pages);

    // The checks about the line at `position`, in their order.
    [[nodiscard]] std::vector<ScanCheck> checksForLine(int position) const;

    friend bool operator==(const BillScan &, const BillScan &) = default;
};

} // namespace oz::accounting

namespace oz {

template <>
struct EnumNames<accounting::ScanCheckLevel> {
    static constexpr std::string_view kType = "ScanCheckLevel";
    static constexpr std::array<std::string_view, 3> kNames{"error", "warning", "info"};
};

template <>
struct EnumNames<accounting::ScanConfidence> {
    static constexpr std::string_view kType = "ScanConfidence";
    static constexpr std::array<std::string_view, 3> kNames{"high", "medium", "low"};
};

} // namespace oz

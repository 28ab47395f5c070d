#pragma once
// The bytes of an accounting CSV export: UTF-8 after a byte order mark, cells joined by commas,
// rows by CR LF with none after the last. A cell holding a comma, a quote or a line break is
// quoted with its quotes doubled. Text that a spreadsheet would run as a formula (starting with
// "=", "+", "@", a tab or a carriage return, or "-" not part of a number) gets a leading
// apostrophe: names and references come from other people and from scanned bills. Numbers are
// written as they are.
//
//   const QByteArray bytes = acCsvBytes({{"Number", "Total"}, {"INV-1", 1250.5}});
#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace oz::accounting {

// A cell: an invalid (null) QVariant is an empty cell, any other value its text form.
using AcCsvRow = std::vector<QVariant>;

[[nodiscard]] QString acCsvCell(const QVariant &value);
[[nodiscard]] QByteArray acCsvBytes(const std::vector<AcCsvRow> &rows);

} // namespace oz::accounting

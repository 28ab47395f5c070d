#pragma once
// The rules of the print spec editor's spec sheets, as pure functions: which of the task's
// files are sheets, each sheet's number and colour, the sizes read from a sheet's recognised
// text, and which of those the editor does not hold yet.
#include "core/models/print_spec.h"
#include "core/models/task_attachment.h"

#include <QRgb>
#include <QString>

#include <vector>

namespace oz {

// What a row read from a sheet shows of it: the sheet's number and colour, and its file name.
struct SpecSheetDetails {
    int number = 0;
    int attachmentId = 0;
    QRgb colour = 0;
    QString fileName;

    friend bool operator==(const SpecSheetDetails &, const SpecSheetDetails &) = default;
};

// The spec sheets among the task's files, in the list's order.
[[nodiscard]] std::vector<TaskAttachment> specSheetsOf(const std::vector<TaskAttachment> &attachments);
// The details of each sheet, in the sheets' order.
[[nodiscard]] std::vector<SpecSheetDetails> specSheetDetailsOf(const std::vector<TaskAttachment> &sheets);
// The colour of the sheet at `position` (from 0): six colours, round and round.
[[nodiscard]] QRgb specSheetColour(int position);
// "S" and the sheet's number, position + 1.
[[nodiscard]] QString specSheetBadge(int position);
// "1 size", "3 sizes".
[[nodiscard]] QString specSheetSizesText(int count);

// Every width × height in the text, with an optional unit ("cm" when none), as a new spec of
// quantity 1 read from the sheet `sheetId` (a temporary sheet id): "Banner 300 x 100 cm" gives
// "300×100 cm". Decimal commas are no numbers ("2,5 x 3" is 5 by 3); "inch" and "inches" are
// "in"; an unknown unit ("feet") is no unit.
[[nodiscard]] std::vector<PrintSpec> parseSizesFromOcr(const QString &text, int sheetId, const QString &reference, int taskId);
// The read specs whose size neither the editor's specs nor an earlier read spec has, compared
// as normalised sizes; a spec without a comparable size is kept.
[[nodiscard]] std::vector<PrintSpec> withoutKnownSizes(const std::vector<PrintSpec> &held, const std::vector<PrintSpec> &read);

} // namespace oz

/*
 * Turns a task's attachments into numbered, coloured sheets and a sheet's recognised text into
 * specs. A sheet's number, badge and colour all follow from its place in the filtered list, so
 * removing one sheet shifts those after it. Sizes are first read with repeats included, then
 * filtered against the specs already held. The functions keep no state between calls apart from
 * constant tables.
 */
#include "screens/task_panel/spec_sheet_rules.h"

#include "extensions/print_specs.h"

#include <QRegularExpression>
#include <QSet>

#include <array>

namespace oz {

std::vector<TaskAttachment> specSheetsOf(const std::vector<TaskAttachment> &attachments)
{
    std::vector<TaskAttachment> sheets;
    for (const TaskAttachment &attachment : attachments)
        if (attachment.isSpecSheet)
            sheets.push_back(attachment);
    return sheets;
}

// Expects the list already filtered by specSheetsOf; other files left in it would take up numbers
// and colours.
std::vector<SpecSheetDetails> specSheetDetailsOf(const std::vector<TaskAttachment> &sheets)
{
    std::vector<SpecSheetDetails> details;
    for (std::size_t position = 0; position < sheets.size(); ++position)
        details.push_back({.number = int(position) + 1,
                           .attachmentId = sheets[position].id,
                           .colour = specSheetColour(int(position)),
                           .fileName = sheets[position].fileName});
    return details;
}

QRgb specSheetColour(int position)
{
    static constexpr std::array<QRgb, 6> kSpecSheetColours{0xFF2563EB, 0xFF8B5CF6, 0xFF38BDF8, 0xFFF59E0B, 0xFF6366F1, 0xFF10B981};
    // The remainder wraps the table: position 5 takes the last colour, position 6 the first again.
    return kSpecSheetColours[std::size_t(position) % kSpecSheetColours.size()];
}

QString specSheetBadge(int position)
{
    return QStringLiteral("S") + QString::number(position + 1);
}

QString specSheetSizesText(int count)
{
    return QString::number(count) + (count == 1 ? QStringLiteral(" size") : QStringLiteral(" sizes"));
}

std::vector<PrintSpec> parseSizesFromOcr(const QString &text, int sheetId, const QString &reference, int taskId)
{
    // "mm" has to stand before "m" in the unit list, or "10 x 20 mm" would be read as metres. "in"
    // is tried before "inch", so "8.5 X 11 inches" captures 8.5, 11 and "in" and becomes "8.5×11
    // in".
    static const QRegularExpression sizePattern(
        QStringLiteral("(\\d+(?:\\.\\d+)?)\\s*[xX\u00D7*]\\s*(\\d+(?:\\.\\d+)?)\\s*(cm|mm|in|inch|inches|m|ft)?"),
        QRegularExpression::CaseInsensitiveOption);
    std::vector<PrintSpec> read;
    for (QRegularExpressionMatchIterator matches = sizePattern.globalMatch(text); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString unit = match.captured(3).isEmpty() ? QStringLiteral("cm") : match.captured(3).toLower();
        const QString size = match.captured(1) + QChar(0x00D7) + match.captured(2) + QLatin1Char(' ') + unit;
        read.push_back(PrintSpec::create(1, reference, size, sheetId, taskId));
    }
    return read;
}

std::vector<PrintSpec> withoutKnownSizes(const std::vector<PrintSpec> &held, const std::vector<PrintSpec> &read)
{
    QSet<QString> known;
    for (const PrintSpec &spec : held)
        if (const std::optional<QString> size = SizeNormalization::normalizeSize(spec))
            known.insert(*size);
    std::vector<PrintSpec> kept;
    for (const PrintSpec &spec : read) {
        const std::optional<QString> size = SizeNormalization::normalizeSize(spec);
        if (size && known.contains(*size))
            continue;
        // Adding each kept size makes later repeats in the same reading drop out: with 300×100 cm
        // held, reading 300×100, 50×70 and 50×70 cm keeps one 50×70.
        if (size)
            known.insert(*size);
        kept.push_back(spec);
    }
    return kept;
}

} // namespace oz

#include "screens/reports/top_job_cells.h"

namespace oz {

QString topJobDate(const DateTime &createdAt)
{
    // The value's own fields: a UTC time keeps its UTC day whatever the local zone.
    const DateTime::Fields fields = createdAt.fields();
    return QStringLiteral("%1/%2/%3").arg(fields.day).arg(fields.month).arg(fields.year);
}

QString topJobBarcode(const QString &barcode)
{
    if (barcode.size() <= kTopJobBarcodeLength)
        return barcode;
    return barcode.left(kTopJobBarcodeLength) + QChar(0x2026);
}

std::optional<QString> topJobProject(const std::optional<QString> &projectId, const std::function<QString(const QString &)> &projectName)
{
    if (!projectId || projectId->isEmpty())
        return std::nullopt;
    return projectName(*projectId);
}

} // namespace oz

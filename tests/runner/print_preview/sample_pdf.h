#pragma once
// A small PDF file for the preview's tests: `pages` A4 pages, each with a bar and its number.
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace oz::test {

inline QString writeSamplePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        painter.fillRect(QRectF(40, 0, 515, 6), QColor(0x0B1F33));
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 19));
        painter.drawText(QPointF(40, 60), QStringLiteral("TAX INVOICE · page %1").arg(page));
    }
    return path;
}

} // namespace oz::test

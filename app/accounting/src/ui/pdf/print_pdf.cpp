/*
 * Draws laid-out pages one after another through a QPdfWriter into a memory buffer and returns the
 * finished bytes.
 */
#include "accounting/src/ui/pdf/print_pdf.h"

#include "accounting/src/ui/pdf/print_painter.h"
#include "accounting/src/ui/pdf/print_palette.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace oz::accounting {

QByteArray printPdf(const PrintDocument &document, const PdfTheme &theme)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // Writer and painter sit in an inner block because the PDF is only complete once painting
        // has ended; the buffer is read after both are destroyed, painter first.
        QPdfWriter writer(&buffer);
        // One dot a point: the painter's coordinates are the layout's.
        writer.setResolution(72);
        writer.setPageSize(QPageSize(document.pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(document.title);
        writer.setCreator(QStringLiteral("Ozmira"));
        QPainter painter(&writer);
        const PrintPalette palette = PrintPalette::print();
        for (std::size_t index = 0; index < document.pages.size(); ++index) {
            // The writer starts with its first page open, so three pages need two calls.
            if (index > 0)
                writer.newPage();
            paintPrintPage(painter, document.pages[index], theme, palette);
        }
    }
    return buffer.data();
}

} // namespace oz::accounting

/*
 * Measures and prints with the same theme, so positions chosen in the layout fit the printed text.
 */
#include "accounting/src/ui/pdf/document_pdf.h"

#include "accounting/src/ui/pdf/print_pdf.h"

namespace oz::accounting {

QByteArray buildDocumentPdf(const DocumentPage &page)
{
    const PdfTheme &theme = booksPdfTheme();
    return printPdf(page.layOut(theme), theme);
}

} // namespace oz::accounting

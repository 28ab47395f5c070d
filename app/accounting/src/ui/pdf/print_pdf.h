#pragma once
// Writes laid-out pages as a PDF: A4, titled with the document's title, every face it uses
// embedded as a TrueType subset, the page model drawn in the PDF's own colours.
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_page.h"

#include <QByteArray>

namespace oz::accounting {

[[nodiscard]] QByteArray printPdf(const PrintDocument &document, const PdfTheme &theme);

} // namespace oz::accounting

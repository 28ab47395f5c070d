#pragma once
// The PDF of one trade document, in the books' PDF theme: the same pages as its paper on
// screen (document_page.h), titled with its number or "Draft".
#include "accounting/src/ui/pdf/document_page.h"

#include <QByteArray>

namespace oz::accounting {

// Throws when the theme cannot be loaded or the ZATCA payload cannot be made.
[[nodiscard]] QByteArray buildDocumentPdf(const DocumentPage &page);

} // namespace oz::accounting

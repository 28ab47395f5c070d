#pragma once
// A document's printed pages on screen, one sheet under the other at the width it is given
// (at most 880), drawn from the same page model as its PDF. Above them, for a sales document
// of books without a tax number, the reminder to add one: it belongs on the screen, never on
// the paper.
//
//   auto *paper = new DocumentPaper;
//   paper->setPage({.bundle = bundle, .settings = settings, .taxCodes = lookups.taxCodeMap()});
#include "accounting/src/ui/pdf/document_page.h"

#include <QWidget>

#include <optional>

namespace oz::accounting {

class AcBanner;
class PaperSheets;

class DocumentPaper final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 880;

    explicit DocumentPaper(QWidget *parent = nullptr);

    // Lays the page out again; a failure (the typefaces or the QR payload) shows as a banner.
    void setPage(DocumentPage page);

private:
    AcBanner *m_reminder;
    AcBanner *m_failure;
    PaperSheets *m_sheets;
};

// "Add your VAT number in Settings – it must appear on tax invoices." for a sales document when
// the settings have no tax number and the regime is not the generic one; none otherwise.
[[nodiscard]] std::optional<QString> taxNumberReminder(const TradeDocument &document, const BookSettings &settings);

} // namespace oz::accounting

/*
 * Stacks two banners above the painted sheets and refills all three from one page. Each refill
 * settles the tax-number reminder first, a rule over the document and settings alone, then lays
 * the page out and hands the result to the sheets. The reminder therefore stays right even when
 * the layout throws, and a failure empties the sheets instead of leaving the previous document
 * standing.
 */
#include "accounting/src/ui/pdf/document_paper.h"

#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/pdf/paper_sheets.h"
#include "core/theme/theme_tokens.h"

#include <QVBoxLayout>

namespace oz::accounting {

DocumentPaper::DocumentPaper(QWidget *parent)
    : QWidget(parent), m_reminder(new AcBanner(QString(), AcTone::warning)), m_failure(new AcBanner(QString(), AcTone::negative)),
      m_sheets(new PaperSheets)
{
    setMaximumWidth(kMaxWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k12);
    column->addWidget(m_reminder);
    column->addWidget(m_failure);
    column->addWidget(m_sheets);
    m_reminder->setObjectName(QStringLiteral("paperTaxNumberReminder"));
    m_failure->setObjectName(QStringLiteral("paperFailure"));
    // Hidden banners take no room in the column, so the sheets start at the top until setPage
    // shows one.
    m_reminder->hide();
    m_failure->hide();
}

void DocumentPaper::setPage(DocumentPage page)
{
    const std::optional<QString> reminder = taxNumberReminder(page.bundle.document, page.settings);
    m_reminder->setMessage(reminder.value_or(QString()));
    m_reminder->setVisible(reminder.has_value());
    try {
        // The theme is fetched inside the try because booksPdfTheme() itself throws when the faces
        // could not be loaded.
        m_sheets->setDocument(page.layOut(booksPdfTheme()));
        m_failure->hide();
    } catch (const std::exception &error) {
        m_sheets->setDocument({});
        m_failure->setMessage(QStringLiteral("This document can't be shown: ") + QString::fromUtf8(error.what()));
        m_failure->show();
    }
}

std::optional<QString> taxNumberReminder(const TradeDocument &document, const BookSettings &settings)
{
    const TaxRegime &regime = settings.regime();
    if (!settings.taxNumber.isEmpty() || isPurchase(document.kind) || regime.id == QLatin1String("generic"))
        return std::nullopt;
    return QStringLiteral("Add your %1 in Settings – it must appear on tax invoices.").arg(regime.taxNumberLabel);
}

} // namespace oz::accounting

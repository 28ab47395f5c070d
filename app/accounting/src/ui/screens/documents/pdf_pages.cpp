/*
 * Shows a PDF as a column of page cards that grows while the rasteriser draws. Each change signal
 * runs render, which compares the images drawn so far with the cards already there and adds the
 * difference. An error replaces the cards and the spinner with one line of text.
 */
#include "accounting/src/ui/screens/documents/pdf_pages.h"
#include "accounting/src/ui/screens/documents/scanned_page.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/pdf/pdf_rasterizer.h"
#include "components/progress_ring.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {

// The rasteriser is a child of this widget, so Qt deletes it along with the view.
PdfPages::PdfPages(const ScanUpload &pdf, QWidget *parent)
    : QWidget(parent), m_rasterizer(new PdfRasterizer(pdf.data, this)), m_column(new QVBoxLayout(this)),
      m_spinner(new ProgressRing([] { return AcColors::blue(); }, 2, 22))
{
    setObjectName(QStringLiteral("pdfPages"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    // Connected before start, so that a change signalled during start is not missed.
    connect(m_rasterizer, &PdfRasterizer::changed, this, &PdfPages::render);
    m_rasterizer->start();
}

QList<ScannedPage *> PdfPages::pages() const
{
    // The cards themselves are the record of what is shown. With two cards and three images drawn,
    // render adds just the third.
    return findChildren<ScannedPage *>(Qt::FindDirectChildrenOnly);
}

void PdfPages::render()
{
    const tk::AsyncValue<std::vector<QImage>> &phase = m_rasterizer->phase();
    if (phase.hasError()) {
        for (ScannedPage *page : pages())
            delete page;
        m_spinner->hide();
        // Made once, as render can run again while the error stands and would otherwise add a
        // second line.
        if (!m_failure) {
            m_failure = acParagraph(QStringLiteral("pdfPreviewFailure"), QStringLiteral("This PDF can't be previewed here."), &AcText::muted);
            m_failure->setAlignment(Qt::AlignCenter);
            m_column->addWidget(m_failure);
        }
        return;
    }
    const std::vector<QImage> none;
    const std::vector<QImage> &drawn = phase.value() ? *phase.value() : none;
    // Hidden as soon as one page is there, and also when loading ends without any.
    m_spinner->setVisible(drawn.empty() && phase.isLoading());
    // The pages come in order: those not shown yet go under the others.
    for (auto page = std::size_t(pages().size()); page < drawn.size(); ++page)
        m_column->addWidget(new ScannedPage(drawn[page]));
}

} // namespace oz::accounting

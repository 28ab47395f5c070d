#include "accounting/src/ui/screens/documents/pdf_pages.h"
#include "accounting/src/ui/screens/documents/scanned_page.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/pdf/pdf_rasterizer.h"
#include "components/progress_ring.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {

PdfPages::PdfPages(const ScanUpload &pdf, QWidget *parent)
    : QWidget(parent), m_column(new QVBoxLayout(this)),
      m_spinner(new ProgressRing([] { return AcColors::blue(); }, 2, 22))
{
    setObjectName(QStringLiteral("pdfPages"));
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    m_column->addWidget(m_spinner, 0, Qt::AlignHCenter);
    auto *rasterizer = new PdfRasterizer(pdf.data, this);
    connect(rasterizer, &PdfRasterizer::pageReady, this, &PdfPages::addPage);
    connect(rasterizer, &PdfRasterizer::failed, this, &PdfPages::fail);
    rasterizer->start();
}

QList<ScannedPage *> PdfPages::pages() const
{
    return findChildren<ScannedPage *>(Qt::FindDirectChildrenOnly);
}

void PdfPages::addPage(const QImage &image)
{
    if (m_failed)
        return;
    m_spinner->hide();
    m_column->addWidget(new ScannedPage(image));
}

void PdfPages::fail()
{
    m_failed = true;
    for (ScannedPage *page : pages())
        delete page;
    m_spinner->hide();
    m_failure = acParagraph(QStringLiteral("pdfPreviewFailure"), QStringLiteral("This PDF can't be previewed here."), &AcText::muted);
    m_failure->setAlignment(Qt::AlignCenter);
    m_column->addWidget(m_failure);
}

} // namespace oz::accounting

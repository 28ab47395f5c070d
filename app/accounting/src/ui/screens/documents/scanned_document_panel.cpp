/*
 * Stacks one widget per upload in a column on the backdrop, in the order given, and wraps that
 * column in a scroll area inside a titled panel. The joined upload names become the subtitle, and
 * the scan progress dialog uses the same function for its own.
 */
#include "accounting/src/ui/screens/documents/scanned_document_panel.h"
#include "accounting/src/ui/screens/documents/pdf_pages.h"
#include "accounting/src/ui/screens/documents/scanned_page.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_panel.h"

#include <QPainter>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The grey the pages lie on.
class ScannedBackdrop final : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate100()); }
};

} // namespace

// Two uploads named a.jpg and b.jpg give "a.jpg, b.jpg"; no uploads give an empty string.
QString scannedUploadNames(const std::vector<ScanUpload> &uploads)
{
    QStringList names;
    for (const ScanUpload &upload : uploads)
        names.append(upload.name);
    return names.join(QStringLiteral(", "));
}

ScannedDocumentPanel::ScannedDocumentPanel(const std::vector<ScanUpload> &uploads, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("scannedDocument"));
    auto *backdrop = new ScannedBackdrop;
    auto *pages = new QVBoxLayout(backdrop);
    pages->setContentsMargins(12, 12, 12, 12);
    // No spacing here, because ScannedPage already includes a gap below its card in its height.
    pages->setSpacing(0);
    for (const ScanUpload &upload : uploads) {
        // Whatever isn't marked as a PDF is decoded as an image. Bytes that can't be decoded give
        // a null QImage, for which ScannedPage asks for no more than its gap.
        if (upload.mimeType == QLatin1String("application/pdf"))
            pages->addWidget(new PdfPages(upload));
        else
            pages->addWidget(new ScannedPage(QImage::fromData(upload.data)));
    }
    // Takes up the spare height, so a short document stays at the top instead of being spread out.
    pages->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scannedPagesScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The backdrop takes the viewport's width, from which each photo works out its height; that is
    // why no horizontal bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(backdrop);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new AcPanel({.title = QStringLiteral("Invoice"),
                                   .subtitle = scannedUploadNames(uploads),
                                   .child = scroll,
                                   .insets = {},
                                   .expand = true}));
}

} // namespace oz::accounting

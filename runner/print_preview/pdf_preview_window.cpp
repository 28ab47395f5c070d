/*
 * Shows a PDF as a scrolling column of page images and prints it. The constructor loads the file,
 * renders each page once for the screen and builds the window; it throws if there is nothing to
 * show, so a constructed window has at least one page. Printing does not reuse those images:
 * choosePrinter asks for a printer and a range, and printTo renders the pages again from the same
 * document at a printing resolution.
 */
#include "runner/print_preview/pdf_preview_window.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

constexpr qreal kPreviewScale = 96.0 / 72.0; // a page at its printed size on a 96 dpi screen
// Limits the size of the rendered images: a page 595 points wide becomes 2479 pixels at 300 dpi,
// where a 1200 dpi printer would ask for 9917.
constexpr qreal kPrintDpiCap = 300;

QString loadError(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::FileNotFound:
        return QStringLiteral("the file was not found");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("the file is not a PDF");
    case QPdfDocument::Error::IncorrectPassword:
        return QStringLiteral("the PDF is protected by a password");
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("the PDF's protection is not supported");
    case QPdfDocument::Error::DataNotYetAvailable:
    case QPdfDocument::Error::Unknown:
    // None gets here when the file loaded but holds no pages; it shares the general message below.
    case QPdfDocument::Error::None:
        break;
    }
    return QStringLiteral("the PDF could not be read");
}

// A rendered page leaves unpainted paper transparent: it is shown on white, as it prints.
QPixmap onPaper(const QImage &image)
{
    QPixmap paper(image.size());
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, image);
    return paper;
}

QLabel *pageView(const QImage &image)
{
    auto *page = new QLabel;
    page->setObjectName(QStringLiteral("previewPage"));
    page->setPixmap(onPaper(image));
    page->setFrameShape(QFrame::Box);
    // Fixed at the picture plus its frame, so the layout can neither stretch nor squeeze a page.
    page->setFixedSize(page->sizeHint());
    return page;
}

} // namespace

PdfPreviewWindow::PdfPreviewWindow(const QString &path, QWidget *parent)
    : QWidget(parent, Qt::Window), m_document(new QPdfDocument(this))
{
    // m_document is a child of this widget, so it is freed with the base class when the
    // constructor throws. The message reads like "report.pdf: the file is not a PDF".
    const QPdfDocument::Error loaded = m_document->load(path);
    if (loaded != QPdfDocument::Error::None || m_document->pageCount() == 0)
        throw std::runtime_error(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), loadError(loaded)).toStdString());
    setObjectName(QStringLiteral("pdfPreview"));
    // The window deletes itself on closing, so it has to be made with new, and a pointer to it is
    // dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Print preview – %1").arg(QFileInfo(path).fileName()));

    auto *pages = new QWidget;
    auto *pageColumn = new QVBoxLayout(pages);
    pageColumn->setSpacing(16);
    pageColumn->setContentsMargins(24, 24, 24, 24);
    // Page sizes are in points, 72 to the inch: an A4 page of 595 x 842 points is rendered at 793
    // x 1123 pixels.
    for (int index = 0; index < m_document->pageCount(); ++index)
        pageColumn->addWidget(pageView(m_document->render(index, (m_document->pagePointSize(index) * kPreviewScale).toSize())), 0, Qt::AlignHCenter);
    auto *scroll = new QScrollArea;
    scroll->setWidget(pages);
    // Lets the column widen with the viewport, which keeps the pages centred; a page wider than
    // the viewport still gets a scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Dark);

    auto *count = new QLabel(m_document->pageCount() == 1 ? QStringLiteral("1 page")
                                                          : QStringLiteral("%1 pages").arg(m_document->pageCount()));
    count->setObjectName(QStringLiteral("previewPageCount"));
    auto *print = new QPushButton(QStringLiteral("Print…"));
    print->setObjectName(QStringLiteral("previewPrint"));
    print->setDefault(true);
    auto *close = new QPushButton(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("previewClose"));
    // Connecting by member pointer works although this class has no Q_OBJECT and choosePrinter is
    // not declared a slot.
    connect(print, &QPushButton::clicked, this, &PdfPreviewWindow::choosePrinter);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *bar = new QHBoxLayout;
    bar->addWidget(count);
    bar->addStretch();
    bar->addWidget(close);
    bar->addWidget(print);
    // This layout and the scroll area give the parentless widgets made above their parent, and so
    // their owner.
    auto *column = new QVBoxLayout(this);
    column->addWidget(scroll, 1);
    column->addLayout(bar);
    // Fitted to the first page, which exists because an empty document has thrown: 793 pixels for
    // A4 plus 80 make 873.
    resize(int(m_document->pagePointSize(0).width() * kPreviewScale) + 80, 760);
}

int PdfPreviewWindow::pageCount() const
{
    return m_document->pageCount();
}

bool PdfPreviewWindow::printTo(QPrinter &printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printer counts pages from 1 and uses 0 for "not set"; the document counts from 0. A
    // range of 2 to 4 on a document of three pages gives the indexes 1 to 2, and an unset range
    // gives the whole document.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? qMin(printer.toPage(), pageCount()) - 1 : pageCount() - 1;
    const qreal dpi = qMin(qreal(printer.resolution()), kPrintDpiCap);
    for (int index = first; index <= last; ++index) {
        // begin has already opened the first sheet; a newPage before it would put out a blank one.
        if (index > first)
            printer.newPage();
        const QSizeF points = m_document->pagePointSize(index);
        const QImage image = m_document->render(index, (points * dpi / 72.0).toSize());
        // The viewport is in the printer's own pixels, so the image is scaled to fill it without
        // distortion, from the top left corner: 1000 x 2000 in a space of 900 x 900 is drawn 450 x
        // 900.
        const QRectF target = painter.viewport();
        const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(target.topLeft(), fitted), image);
    }
    return painter.end();
}

void PdfPreviewWindow::choosePrinter()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens with the whole document as its range, and setMinMax keeps the user's choice
    // inside it.
    printer.setFromTo(1, pageCount());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printTo(printer))
        QMessageBox::warning(this, QStringLiteral("Print"), QStringLiteral("The printer could not be started."));
}

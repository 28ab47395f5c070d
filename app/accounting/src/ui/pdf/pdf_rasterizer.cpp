#include "accounting/src/ui/pdf/pdf_rasterizer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <functional>

namespace oz::accounting {

// What the worker and the rasteriser share: the flag that abandons the work, and the object on
// the GUI thread the pages are posted to, which lives while either side holds it.
struct PdfRasterizer::Work {
    std::atomic<bool> abandoned = false;
    std::unique_ptr<QObject, void (*)(QObject *)> gui{new QObject, [](QObject *relay) { relay->deleteLater(); }};
    QPointer<PdfRasterizer> receiver;
};

namespace {

void pdfRasterizeAll(const std::atomic<bool> &abandoned, const QByteArray &pdf,
                     const std::function<void(QImage)> &post, const std::function<void()> &fail)
{
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() <= 0) {
        fail();
        return;
    }
    for (int page = 0; page < document.pageCount() && !abandoned; ++page) {
        const QSize size = (document.pagePointSize(page) * kPdfRasterDpi / 72.0).toSize();
        QImage image = document.render(page, size);
        if (image.isNull()) {
            fail();
            return;
        }
        post(std::move(image));
    }
}

} // namespace

PdfRasterizer::PdfRasterizer(QByteArray pdf, QObject *parent)
    : QObject(parent), m_pdf(std::move(pdf)), m_work(std::make_shared<Work>())
{
    m_work->receiver = this;
}

PdfRasterizer::~PdfRasterizer()
{
    m_work->abandoned = true;
}

void PdfRasterizer::start()
{
    const std::shared_ptr<Work> work = m_work;
    // Queued to the GUI thread, where the receiver is checked: it may have gone meanwhile.
    auto post = [work](QImage image) {
        QMetaObject::invokeMethod(work->gui.get(), [work, image = std::move(image)] {
            if (work->receiver && !work->abandoned)
                emit work->receiver->pageReady(image);
        }, Qt::QueuedConnection);
    };
    auto fail = [work] {
        QMetaObject::invokeMethod(work->gui.get(), [work] {
            if (work->receiver && !work->abandoned)
                emit work->receiver->failed();
        }, Qt::QueuedConnection);
    };
    (void)QtConcurrent::run([work, pdf = m_pdf, post, fail] { pdfRasterizeAll(work->abandoned, pdf, post, fail); });
}

} // namespace oz::accounting

#include "accounting/src/ui/pdf/pdf_rasterizer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <functional>

namespace oz::accounting {

// Where a page posted to the GUI thread goes, if the work was not abandoned meanwhile.
struct PdfRasterizerDelivery {
    std::atomic<bool> abandoned = false;
    QPointer<PdfRasterizer> receiver;
};

// What the worker and the rasteriser share: the delivery, and the object on the GUI thread the
// pages are posted to, which lives while either side holds it. A posted page holds the delivery
// alone: when Qt drops it with its event (the relay gone, the application closing) it must not
// delete the relay, which would post from inside Qt's own event lists and lock them for ever.
struct PdfRasterizer::Work {
    std::shared_ptr<PdfRasterizerDelivery> delivery = std::make_shared<PdfRasterizerDelivery>();
    std::unique_ptr<QObject, void (*)(QObject *)> gui{new QObject, [](QObject *relay) { relay->deleteLater(); }};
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
    m_work->delivery->receiver = this;
}

PdfRasterizer::~PdfRasterizer()
{
    m_work->delivery->abandoned = true;
}

void PdfRasterizer::start()
{
    const std::shared_ptr<Work> work = m_work;
    // Queued to the GUI thread, where the receiver is checked: it may have gone meanwhile.
    auto post = [work](QImage image) {
        QMetaObject::invokeMethod(work->gui.get(), [delivery = work->delivery, image = std::move(image)] {
            if (delivery->receiver && !delivery->abandoned)
                emit delivery->receiver->pageReady(image);
        }, Qt::QueuedConnection);
    };
    auto fail = [work] {
        QMetaObject::invokeMethod(work->gui.get(), [delivery = work->delivery] {
            if (delivery->receiver && !delivery->abandoned)
                emit delivery->receiver->failed();
        }, Qt::QueuedConnection);
    };
    (void)QtConcurrent::run([work, pdf = m_pdf, post, fail] { pdfRasterizeAll(work->delivery->abandoned, pdf, post, fail); });
}

} // namespace oz::accounting

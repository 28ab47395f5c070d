#include "accounting/src/ui/pdf/pdf_rasterizer.h"

#include <QBuffer>
#include <QPdfDocument>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <functional>
#include <stdexcept>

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

void pdfRasterizeAll(const std::atomic<bool> &abandoned, const QByteArray &pdf, const std::function<void(QImage)> &post,
                     const std::function<void(bool failed)> &end)
{
    QByteArray bytes = pdf;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    document.load(&buffer);
    if (document.status() != QPdfDocument::Status::Ready || document.pageCount() <= 0) {
        end(true);
        return;
    }
    for (int page = 0; page < document.pageCount() && !abandoned; ++page) {
        const QSize size = (document.pagePointSize(page) * kPdfRasterDpi / 72.0).toSize();
        QImage image = document.render(page, size);
        if (image.isNull()) {
            end(true);
            return;
        }
        post(std::move(image));
    }
    end(false);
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
                delivery->receiver->pageDrawn(image);
        }, Qt::QueuedConnection);
    };
    auto end = [work](bool failed) {
        QMetaObject::invokeMethod(work->gui.get(), [delivery = work->delivery, failed] {
            if (delivery->receiver && !delivery->abandoned)
                delivery->receiver->drawingEnded(failed);
        }, Qt::QueuedConnection);
    };
    (void)QtConcurrent::run([work, pdf = m_pdf, post, end] { pdfRasterizeAll(work->delivery->abandoned, pdf, post, end); });
}

void PdfRasterizer::pageDrawn(const QImage &page)
{
    std::vector<QImage> pages = m_phase.value() ? *m_phase.value() : std::vector<QImage>();
    pages.push_back(page);
    m_phase = tk::AsyncValue<std::vector<QImage>>::data(std::move(pages)).reloading();
    emit changed();
}

void PdfRasterizer::drawingEnded(bool failed)
{
    if (failed)
        m_phase = tk::AsyncValue<std::vector<QImage>>::error(std::make_exception_ptr(std::runtime_error("This PDF can't be read.")));
    else
        m_phase = tk::AsyncValue<std::vector<QImage>>::data(m_phase.value() ? *m_phase.value() : std::vector<QImage>());
    emit changed();
}

} // namespace oz::accounting

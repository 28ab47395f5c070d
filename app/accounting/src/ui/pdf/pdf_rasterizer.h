#pragma once
// The pages of a PDF as images, drawn on a worker thread one after the other so that a long
// document neither holds the window nor waits to show its first page. Each page arrives on the
// GUI thread in page order; a document that can't be read reports a failure instead. Destroying
// the rasteriser abandons the work: the pages still to come are dropped.
//
//   auto *pages = new PdfRasterizer(upload.data, this);
//   connect(pages, &PdfRasterizer::pageReady, this, [this](const QImage &page) { addPage(page); });
//   pages->start();
#include <QByteArray>
#include <QImage>
#include <QObject>

#include <memory>

namespace oz::accounting {

// Points are drawn at this many pixels per inch.
inline constexpr qreal kPdfRasterDpi = 144;

class PdfRasterizer final : public QObject
{
    Q_OBJECT
public:
    explicit PdfRasterizer(QByteArray pdf, QObject *parent = nullptr);
    ~PdfRasterizer() override;

    void start();

signals:
    void pageReady(const QImage &page);
    void failed();

private:
    struct Work;

    QByteArray m_pdf;
    std::shared_ptr<Work> m_work;
};

} // namespace oz::accounting

#pragma once
// The pages of a PDF as images, drawn on a worker thread one after the other so that a long
// document neither holds the window nor waits to show its first page. It holds the drawing's
// phase: loading with the pages drawn so far (each arrives on the GUI thread in page order),
// then all of them, or an error when the document can't be read. Destroying the rasteriser
// abandons the work: the pages still to come are dropped.
//
//   auto *pages = new PdfRasterizer(upload.data, this);
//   connect(pages, &PdfRasterizer::changed, this, [this, pages] { render(pages->phase()); });
//   pages->start();
#include <toolkit/state/async_value.h>

#include <QByteArray>
#include <QImage>
#include <QObject>

#include <memory>
#include <vector>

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
    [[nodiscard]] const tk::AsyncValue<std::vector<QImage>> &phase() const { return m_phase; }

signals:
    void changed();

private:
    struct Work;

    void pageDrawn(const QImage &page);
    void drawingEnded(bool failed);

    QByteArray m_pdf;
    std::shared_ptr<Work> m_work;
    tk::AsyncValue<std::vector<QImage>> m_phase = tk::AsyncValue<std::vector<QImage>>::loading();
};

} // namespace oz::accounting

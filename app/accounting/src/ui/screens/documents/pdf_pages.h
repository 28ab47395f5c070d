#pragma once
// The pages of a scanned PDF, each on its own card, appearing one by one as they are drawn; a
// spinner until the first arrives, and a short word in their place when the PDF can't be drawn
// (the bill itself is still read and reviewed). It renders the drawing's phase as its
// rasteriser holds it; drawing stops when the view goes.
#include "accounting/src/domain/scan_upload.h"
#include "accounting/src/ui/pdf/pdf_rasterizer.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace oz::accounting {

class ScannedPage;

class PdfPages final : public QWidget
{
    Q_OBJECT
public:
    explicit PdfPages(const ScanUpload &pdf, QWidget *parent = nullptr);

    [[nodiscard]] QList<ScannedPage *> pages() const;
    [[nodiscard]] bool hasFailed() const { return m_rasterizer->phase().hasError(); }

private:
    void render();

    PdfRasterizer *m_rasterizer;
    QVBoxLayout *m_column;
    QWidget *m_spinner;
    QLabel *m_failure = nullptr;
};

} // namespace oz::accounting

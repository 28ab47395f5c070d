#pragma once
// The pages of a scanned PDF, each on its own card, appearing one by one as they are drawn; a
// spinner until the first arrives, and a short word in their place when the PDF can't be drawn
// (the bill itself is still read and reviewed). Drawing stops when the view goes.
#include "accounting/src/intents/document_intents.h"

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
    [[nodiscard]] bool hasFailed() const { return m_failed; }

private:
    void addPage(const QImage &image);
    void fail();

    QVBoxLayout *m_column;
    QWidget *m_spinner;
    QLabel *m_failure = nullptr;
    bool m_failed = false;
};

} // namespace oz::accounting

#pragma once
// A PDF file shown page by page, as Qt PDF renders it from the file's bytes, with "Print…",
// which sends the pages to a printer the user chooses, and "Close".
#include <QString>
#include <QWidget>

class QLabel;
class QPdfDocument;
class QPrinter;

class PdfPreviewWindow final : public QWidget
{
public:
    // Throws std::runtime_error with the reason when the file is no readable PDF.
    PdfPreviewWindow(const QString &path, QWidget *parent = nullptr);

    [[nodiscard]] int pageCount() const;
    // Draws every page of the printer's range on `printer`; false when it could not start.
    bool printTo(QPrinter &printer);

private:
    void choosePrinter();

    QPdfDocument *m_document;
};

#pragma once
// The PDF of a test read back by the poppler tools: its text, its fonts, its information and
// its pages as images, each from a temporary copy of the bytes.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace oz::accounting::test {

// pdftotext -raw: the text in the order it was drawn.
[[nodiscard]] QString pdfText(const QByteArray &pdf);
// pdftotext as it reads a page by its lines, right-to-left runs in logical order: its Arabic
// comes as presentation forms, given back here as the letters they show (NFKC), without the
// direction marks around them.
[[nodiscard]] QString pdfReadingText(const QByteArray &pdf);
// The whitespace-separated words of pdfText.
[[nodiscard]] QStringList pdfWords(const QByteArray &pdf);
// pdffonts: one line per font, its name first.
[[nodiscard]] QStringList pdfFonts(const QByteArray &pdf);
// pdfinfo's value of `key` ("Title", "Pages").
[[nodiscard]] QString pdfInfo(const QByteArray &pdf, const QString &key);
// pdftoppm at `dpi`: the pages as images.
[[nodiscard]] std::vector<QImage> pdfPageImages(const QByteArray &pdf, int dpi);

} // namespace oz::accounting::test

/*
 * Reads a PDF back by running the poppler command-line tools on it. Each function makes a
 * temporary folder, and run writes the bytes there, starts the tool and returns its standard
 * output, which the function then cuts into the form the tests compare. The tools are started by
 * bare name, so they must be found on the PATH. A tool that cannot start, crashes or reports an
 * error ends in a std::runtime_error. The folder goes when the function returns, so results have
 * to be in memory by then.
 */
#include "poppler_tools.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace oz::accounting::test {

namespace {

// Runs `program` with `arguments` on the PDF written into `folder`; the standard output.
QByteArray run(const QString &program, QStringList arguments, const QTemporaryDir &folder, const QByteArray &pdf)
{
    QFile file(folder.filePath(QStringLiteral("document.pdf")));
    // A short write counts as a failure too, since the tool would otherwise be run on a truncated
    // PDF.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        throw std::runtime_error("cannot write the PDF for the poppler tools");
    // Closing flushes the buffered bytes, which the other process could otherwise miss.
    file.close();
    // Callers write "%pdf" where the path belongs, because the file's place is known only here.
    arguments.replaceInStrings(QStringLiteral("%pdf"), file.fileName());
    QProcess process;
    // Tools that write files with a relative name, as pdftoppm does with "page", put them into the
    // temporary folder.
    process.setWorkingDirectory(folder.path());
    process.start(program, arguments);
    // The wait has no time limit. It also returns false when the program could not be started, so
    // that case throws here as well.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error((program + QStringLiteral(" failed: ") + QString::fromUtf8(process.readAllStandardError())).toStdString());
    return process.readAllStandardOutput();
}

} // namespace

QString pdfText(const QByteArray &pdf)
{
    QTemporaryDir folder;
    // The final "-" sends the text to the standard output instead of a file. Nothing is
    // normalized, so a ligature glyph that comes out as one character stays visible to a test.
    return QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                               QStringLiteral("%pdf"), QStringLiteral("-")},
                                 folder, pdf));
}

QString pdfReadingText(const QByteArray &pdf)
{
    QTemporaryDir folder;
    QString text = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("%pdf"), QStringLiteral("-")}, folder, pdf));
    // Takes out the embedding, override and pop marks U+202A to U+202E, which would otherwise
    // stand between the letters a test looks for.
    text.remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
    return text.normalized(QString::NormalizationForm_KC);
}

QStringList pdfWords(const QByteArray &pdf)
{
    // Whitespace here covers line ends and the form feeds between pages, so words from all pages
    // end up in one list.
    return pdfText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QStringList pdfFonts(const QByteArray &pdf)
{
    QTemporaryDir folder;
    QStringList lines = QString::fromUtf8(run(QStringLiteral("pdffonts"), {QStringLiteral("%pdf")}, folder, pdf)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.mid(2); // past the heading and its rule
}

QString pdfInfo(const QByteArray &pdf, const QString &key)
{
    QTemporaryDir folder;
    const QStringList lines = QString::fromUtf8(run(QStringLiteral("pdfinfo"), {QStringLiteral("%pdf")}, folder, pdf)).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

std::vector<QImage> pdfPageImages(const QByteArray &pdf, int dpi)
{
    QTemporaryDir folder;
    // The output is of no use here: the result is the page*.png files that the tool leaves in the
    // folder.
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("%pdf"), QStringLiteral("page")},
        folder, pdf);
    std::vector<QImage> pages;
    // Sorting by name gives page order because pdftoppm pads the page numbers to equal width. The
    // pattern leaves out document.pdf, which lies in the same folder.
    const QStringList files = QDir(folder.path()).entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name);
    for (const QString &file : files)
        pages.emplace_back(folder.filePath(file));
    return pages;
}

} // namespace oz::accounting::test

/*
 * Loads the typefaces and turns print fonts into Qt fonts and into measurements in points.
 * Measuring goes through one record per face and size, made on a 72-dpi device, while fonts for
 * drawing are kept per device resolution. Spaced runs are measured as the sum of their graphemes,
 * and wrapping uses the same measured face as the widths. Const methods fill these keeps without a
 * lock, so calls on one theme must not overlap. The process-wide theme is loaded once, and its
 * outcome is kept whether it is a theme or an error.
 */
#include "accounting/src/ui/pdf/pdf_theme.h"

#include "core/assets/app_assets.h"

#include <QFile>
#include <QFontDatabase>
#include <QDebug>
#include <QFontMetricsF>
#include <QImage>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <stdexcept>
#include <variant>

namespace oz::accounting {

namespace {

constexpr qreal kPointsPerInch = 72.0;

// The device the layouts are measured on: 72 dots per inch, one dot a point.
const QPaintDevice &measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        // 72 / 0.0254 is 2834.6, rounded to 2835 dots per metre, which Qt reads back as 72 dots
        // per inch.
        const int dotsPerMetre = qRound(kPointsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// The families of one face file, registered from its bytes; throws with the reason when the
// file cannot be read or is no font.
QStringList registerFace(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Cannot read the font %1: %2").arg(path, file.errorString()).toStdString());
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        throw std::runtime_error(QStringLiteral("%1 is not a usable font").arg(path).toStdString());
    return families;
}

} // namespace

PdfFontFiles PdfFontFiles::shipped()
{
    const QString fonts = AppAssets::file(QStringLiteral("assets/fonts"));
    QString arabic = QStandardPaths::locate(QStandardPaths::FontsLocation, QStringLiteral("truetype/noto/NotoSansArabic-Regular.ttf"));
    // A second try for when Qt's own font folders do not hold the file. If both miss, the path
    // stays empty and loadPdfTheme goes on without a fallback.
    if (arabic.isEmpty() && QFile::exists(QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf")))
        arabic = QStringLiteral("/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf");
    return {.base = fonts + QStringLiteral("/PlusJakartaSans-Medium.ttf"),
            .bold = fonts + QStringLiteral("/PlusJakartaSans-SemiBold.ttf"),
            .arabic = arabic};
}

PdfTheme::PdfTheme(QString family, int baseWeight, int boldWeight, QStringList fallbacks)
    : m_family(std::move(family)), m_baseWeight(baseWeight), m_boldWeight(boldWeight), m_fallbacks(std::move(fallbacks))
{
}

QFont PdfTheme::makeFont(const PrintFont &font, qreal dpi) const
{
    QFont made;
    // The order matters: the fallbacks serve only characters the main family lacks.
    made.setFamilies(QStringList{m_family} + m_fallbacks);
    made.setWeight(QFont::Weight(font.bold ? m_boldWeight : m_baseWeight));
    // Point sizes are turned into dots by the device's resolution; the painter already maps
    // points to dots, so the size is given back the device's share.
    made.setPointSizeF(font.size * kPointsPerInch / dpi);
    made.setKerning(true);
    made.setHintingPreference(QFont::PreferNoHinting);
    // Without shaping where the script needs none: the faces' ligatures ("ffi" in "Office")
    // would be written as glyphs the PDF maps to no letters, so the words could not be copied
    // or searched. Scripts that need shaping (Arabic) are shaped all the same.
    made.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::PreferNoShaping));
    return made;
}

QFont PdfTheme::font(const PrintFont &font, const QPaintDevice *device) const
{
    const qreal dpi = device ? device->logicalDpiY() : kPointsPerInch;
    const auto kept = std::find_if(m_faces.begin(), m_faces.end(), [&](const Face &face) {
        // Letter spacing is no part of the key because the made font does not carry it. Sizes are
        // compared exactly, so a slightly different size just adds another face.
        return face.bold == font.bold && face.size == font.size && face.dpi == dpi;
    });
    if (kept != m_faces.end())
        return kept->font;
    m_faces.push_back({.bold = font.bold, .size = font.size, .dpi = dpi, .font = makeFont(font, dpi)});
    return m_faces.back().font;
}

// The reference points into m_measures and holds only until a call with a new face or size, since
// adding a record may move the others. Don't keep it across another measuring call.
PdfTheme::Measure &PdfTheme::measure(const PrintFont &font) const
{
    const auto kept = std::find_if(m_measures.begin(), m_measures.end(), [&](const Measure &measure) {
        return measure.bold == font.bold && measure.size == font.size;
    });
    if (kept != m_measures.end())
        return *kept;
    const QFont face = this->font(font, &measuringDevice());
    m_measures.push_back({.bold = font.bold,
                          .size = font.size,
                          .font = face,
                          .metrics = QFontMetricsF(face, &measuringDevice()),
                          .advances = {}});
    return m_measures.back();
}

qreal PdfTheme::plainAdvance(const PrintFont &font, const QString &text) const
{
    // Bounds what a theme kept for the whole process keeps: a document's runs are far fewer.
    constexpr qsizetype kMostRuns = 50'000;
    Measure &kept = measure(font);
    if (const auto found = kept.advances.constFind(text); found != kept.advances.constEnd())
        return *found;
    // All widths of this face go at once, when the 50,001st distinct text arrives. That costs only
    // time, as a dropped width is measured again when next asked for.
    if (kept.advances.size() >= kMostRuns)
        kept.advances.clear();
    return *kept.advances.insert(text, kept.metrics.horizontalAdvance(text));
}

qreal PdfTheme::advance(const PrintFont &font, const QString &text) const
{
    // An empty text has to leave here even when spaced: spacedLetters would give no letters, and
    // back() below needs one.
    if (font.letterSpacing == 0 || text.isEmpty())
        return plainAdvance(font, text);
    const auto letters = spacedLetters(font, text);
    // The last letter's start, its own width and one closing space: three letters 5 wide, spaced
    // 0.6, give 11.2 + 5 + 0.6 = 16.8.
    return letters.back().second + plainAdvance(font, letters.back().first) + font.letterSpacing;
}

std::vector<std::pair<QString, qreal>> PdfTheme::spacedLetters(const PrintFont &font, const QString &text) const
{
    std::vector<std::pair<QString, qreal>> letters;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qreal offset = 0;
    qsizetype start = 0;
    // Cutting at grapheme boundaries keeps a letter together with its combining marks. The finder
    // returns -1 once past the end.
    for (qsizetype end = graphemes.toNextBoundary(); end != -1; end = graphemes.toNextBoundary()) {
        const QString letter = text.mid(start, end - start);
        letters.emplace_back(letter, offset);
        offset += plainAdvance(font, letter) + font.letterSpacing;
        start = end;
    }
    return letters;
}

qreal PdfTheme::ascent(const PrintFont &font) const
{
    return measure(font).metrics.ascent();
}

qreal PdfTheme::lineHeight(const PrintFont &font) const
{
    return measure(font).metrics.height();
}

std::vector<QString> PdfTheme::wrap(const PrintFont &font, const QString &text, qreal width) const
{
    std::vector<QString> lines;
    const QFont &face = measure(font).font;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        // Blank paragraphs survive only between texts: leading ones are skipped here and trailing
        // ones removed at the end. "A", two breaks, "B" and a last break give A, an empty line and
        // B.
        if (paragraph.trimmed().isEmpty()) {
            if (!lines.empty())
                lines.emplace_back();
            continue;
        }
        QTextLayout layout(paragraph, face, &measuringDevice());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width has to be set before the line's range is read, as it decides where the
            // line ends. Trimming then drops the space it broke at.
            line.setLineWidth(width);
            lines.push_back(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
    }
    while (!lines.empty() && lines.back().isEmpty())
        lines.pop_back();
    return lines;
}

PdfTheme loadPdfTheme(const PdfFontFiles &files)
{
    const QString family = registerFace(files.base).constFirst();
    // The returned family is not needed: makeFont reaches this face through the base family and
    // the DemiBold weight.
    registerFace(files.bold);
    QStringList fallbacks;
    try {
        // Thrown to share the handler below with an unreadable file, so that both are logged and
        // neither stops the theme.
        if (files.arabic.isEmpty())
            throw std::runtime_error("Noto Sans Arabic is not installed");
        fallbacks.append(registerFace(files.arabic).constFirst());
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("Arabic PDF font unavailable: ") + QString::fromUtf8(error.what());
    }
    return PdfTheme(family, QFont::Medium, QFont::DemiBold, fallbacks);
}

const PdfTheme &booksPdfTheme()
{
    // A static whose initialiser throws is initialised again at the next call. Keeping the error
    // text as a value makes the first outcome final.
    static const std::variant<PdfTheme, std::string> loaded = []() -> std::variant<PdfTheme, std::string> {
        try {
            return loadPdfTheme(PdfFontFiles::shipped());
        } catch (const std::exception &error) {
            return std::string(error.what());
        }
    }();
    if (const auto *failure = std::get_if<std::string>(&loaded))
        throw std::runtime_error(*failure);
    return std::get<PdfTheme>(loaded);
}

} // namespace oz::accounting

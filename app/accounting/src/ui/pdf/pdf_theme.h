#pragma once
// The typefaces every accounting PDF and printed page is set in: Plus Jakarta Sans Medium as
// the base face and SemiBold as the bold one, from the assets, with Noto Sans Arabic (regular)
// as the one fallback for characters they lack (names, addresses and notes in Arabic). The PDF
// writer embeds a TrueType subset of each face a document uses.
//
// The theme also measures: layouts are made in points, and a font is made for the device it
// is drawn on, so that its text takes the same room in a PDF and on screen. It keeps the faces
// it made and the widths it measured, so a theme is used on one thread; a document that
// measures thousands of runs works on a copy of its own, whose keep goes with it.
#include "accounting/src/ui/pdf/print_page.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QPaintDevice;

namespace oz::accounting {

// Where the theme's faces are read from.
struct PdfFontFiles {
    QString base;
    QString bold;
    QString arabic; // empty: none could be found

    // Plus Jakarta Sans of the assets' "assets/fonts/", Noto Sans Arabic of the system's fonts.
    [[nodiscard]] static PdfFontFiles shipped();
};

class PdfTheme final
{
public:
    PdfTheme(QString family, int baseWeight, int boldWeight, QStringList fallbacks);

    [[nodiscard]] const QString &family() const { return m_family; }
    [[nodiscard]] const QStringList &fallbacks() const { return m_fallbacks; }

    // The face of `font` for drawing on `device`, sized so that one point of the layout is one
    // unit of the painter's coordinates once the painter maps points to the device.
    [[nodiscard]] QFont font(const PrintFont &font, const QPaintDevice *device) const;

    // Measures in points. A spaced run's advance counts the spacing after each letter.
    [[nodiscard]] qreal advance(const PrintFont &font, const QString &text) const;
    // The letters of a spaced run with where each starts from the run's origin: spacing is
    // set letter by letter, the same in every painter (the PDF writer applies none of a
    // font's own).
    [[nodiscard]] std::vector<std::pair<QString, qreal>> spacedLetters(const PrintFont &font, const QString &text) const;
    [[nodiscard]] qreal ascent(const PrintFont &font) const;
    [[nodiscard]] qreal lineHeight(const PrintFont &font) const;
    // `text` broken into lines no wider than `width` (at its line breaks first); an empty text
    // gives no line.
    [[nodiscard]] std::vector<QString> wrap(const PrintFont &font, const QString &text, qreal width) const;

private:
    // A face made for a device resolution: resolving the font anew is much of drawing a run.
    struct Face {
        bool bold;
        qreal size;
        qreal dpi;
        QFont font;
    };
    // A face's metrics for the layout and the widths of the runs measured with it: a report
    // measures the same dates, accounts and amounts over and over, and each measure shapes its
    // text again.
    struct Measure {
        bool bold;
        qreal size;
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, qreal> advances;
    };
    [[nodiscard]] QFont makeFont(const PrintFont &font, qreal dpi) const;
    [[nodiscard]] Measure &measure(const PrintFont &font) const;
    [[nodiscard]] qreal plainAdvance(const PrintFont &font, const QString &text) const;

    QString m_family;
    int m_baseWeight;
    int m_boldWeight;
    QStringList m_fallbacks;
    mutable std::vector<Face> m_faces;
    mutable std::vector<Measure> m_measures;
};

// Registers the faces of `files` with the font database and makes the theme of them. Throws
// std::runtime_error when the base or the bold face cannot be read; a missing Arabic face only
// logs "Arabic PDF font unavailable: " and its reason, and the theme has no fallback.
[[nodiscard]] PdfTheme loadPdfTheme(const PdfFontFiles &files);

// The theme of the shipped faces, loaded at the first call of the process and kept: later
// documents reuse it, and a load that failed fails every later call the same way.
[[nodiscard]] const PdfTheme &booksPdfTheme();

} // namespace oz::accounting

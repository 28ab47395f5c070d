#pragma once
// A centred plain-text label in one font and toned colour on a transparent background: texts
// of the user or the server are never read as rich text.
#include "components/screen_theme.h"

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

namespace oz {

// The style sheet of such a label's text colour.
[[nodiscard]] QString plainTextStyle(const QColor &colour);

// The colour is `theme` of `argb`, applied again when the theme changes.
[[nodiscard]] QLabel *plainLabel(const QString &objectName, const QString &text, const QFont &font,
                                 const ScreenTheme &theme, QRgb argb);
// The same, left-aligned on one line: captions and values beside others.
[[nodiscard]] QLabel *plainLineLabel(const QString &objectName, const QString &text, const QFont &font,
                                     const ScreenTheme &theme, QRgb argb);
// The same, left-aligned and wrapped at the label's width: for paragraphs.
[[nodiscard]] QLabel *plainParagraph(const QString &objectName, const QString &text, const QFont &font,
                                     const ScreenTheme &theme, QRgb argb);

// Shows `text` in `label` with its lines `lineHeight` times the font's height apart, as the
// design gives it: the text escaped into rich text of our own, so it is never read as markup.
void setSpacedText(QLabel *label, const QString &text, qreal lineHeight);

} // namespace oz

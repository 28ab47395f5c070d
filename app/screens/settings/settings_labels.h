#pragma once
// The settings page's texts, left-aligned in a toned colour: a label, a wrapped paragraph and a
// line cut with an ellipsis. Texts of the user or the server are never read as rich text.
#include "components/screen_theme.h"

#include <QFont>
#include <QString>

class QLabel;

namespace oz {
class ElidedLabel;
}

namespace oz::settings {

[[nodiscard]] QLabel *leftLabel(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour);
[[nodiscard]] QLabel *leftParagraph(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                                    QRgb colour);
[[nodiscard]] ElidedLabel *elidedLine(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                                      QRgb colour);

} // namespace oz::settings

#pragma once
// A centred plain-text label in one font and colour on a transparent background: texts of
// the user or the server are never read as rich text.
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;

namespace oz {

[[nodiscard]] QLabel *plainLabel(const QString &objectName, const QString &text, const QFont &font,
                                 const QColor &colour);

} // namespace oz

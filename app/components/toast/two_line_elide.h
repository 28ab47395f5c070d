#pragma once
// Text cut to at most two lines of the given width, the second ending in an ellipsis when
// the text goes on.
#include <QFont>
#include <QString>

namespace oz {

[[nodiscard]] QString twoLineElide(const QString &text, const QFont &font, int width);

} // namespace oz

#pragma once
// Plain-text labels of the accounting views: the text is never read as rich text (book and
// user texts come from other people), and the colour is the palette's, set again whenever the
// look changes.
//
//   auto *title = acLabel(QStringLiteral("panelTitle"), panel.title, &AcText::sectionTitle);
#include "accounting/src/ui/kit/ac_text.h"

#include <QString>

#include <functional>

class QLabel;

namespace oz::accounting {

// Left-aligned on one line, in `style`'s font and colour.
[[nodiscard]] QLabel *acLabel(const QString &objectName, const QString &text, std::function<AcTextStyle()> style);
// The same, wrapped at the label's width.
[[nodiscard]] QLabel *acParagraph(const QString &objectName, const QString &text, std::function<AcTextStyle()> style);

// Keeps `label`'s text in `color` of the palette across changes of look.
void keepAcColor(QLabel *label, std::function<QColor()> color);

} // namespace oz::accounting

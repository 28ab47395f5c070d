/*
 * Builds the module's text labels and ties their colour to a callback that can be asked again.
 * acLabel() reads the font once and hands the colour to keepAcColor(), and acParagraph() only adds
 * wrapping to the label it gets back. Labels come back without a parent, so the caller must place
 * them.
 */
#include "accounting/src/ui/kit/ac_label.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"

#include <QLabel>

namespace oz::accounting {

QLabel *acLabel(const QString &objectName, const QString &text, std::function<AcTextStyle()> style)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(style().font);
    // The lambda holds its own copy of `style`, because it is called again after acLabel() has
    // returned.
    keepAcColor(label, [style] { return style().color; });
    return label;
}

QLabel *acParagraph(const QString &objectName, const QString &text, std::function<AcTextStyle()> style)
{
    QLabel *label = acLabel(objectName, text, std::move(style));
    label->setWordWrap(true);
    return label;
}

void keepAcColor(QLabel *label, std::function<QColor()> color)
{
    keepStyleSheet(label, [color = std::move(color)] { return plainTextStyle(color()); });
}

} // namespace oz::accounting

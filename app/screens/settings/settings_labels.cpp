/*
 * Makes the page's text widgets by taking a label from the shared helpers, or an ElidedLabel, and
 * setting its alignment or style. No parent is passed on, so the caller places the result in a
 * layout.
 */
#include "screens/settings/settings_labels.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"

#include <QLabel>

namespace oz::settings {

QLabel *leftLabel(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour)
{
    QLabel *label = plainLabel(objectName, text, font, theme, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel *leftParagraph(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour)
{
    QLabel *label = plainParagraph(objectName, text, font, theme, colour);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

ElidedLabel *elidedLine(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme, QRgb colour)
{
    auto *label = new ElidedLabel(text);
    label->setObjectName(objectName);
    label->setFont(font);
    // The lambda copies theme, since the reference passed in may be gone when the style is worked
    // out again.
    keepStyleSheet(label, [theme, colour] { return plainTextStyle(theme(colour)); });
    return label;
}

} // namespace oz::settings

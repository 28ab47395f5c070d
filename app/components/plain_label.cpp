/*
 * Makes labels in three steps that build on each other: plainLabel sets format, font and colour,
 * plainLineLabel changes the alignment, and plainParagraph adds wrapping. The labels have no
 * parent, so the caller must place them. setSpacedText works on an existing label and switches it
 * to rich text.
 */
#include "components/plain_label.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"

#include <QLabel>

namespace oz {

QString plainTextStyle(const QColor &colour)
{
    return QStringLiteral("color: %1; background: transparent;").arg(cssColour(colour));
}

QLabel *plainLabel(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                   QRgb argb)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // Theme and colour are copied because the function runs again on a theme change, after this
    // call has returned.
    keepStyleSheet(label, [theme, argb] { return plainTextStyle(theme(argb)); });
    return label;
}

QLabel *plainLineLabel(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                       QRgb argb)
{
    QLabel *label = plainLabel(objectName, text, font, theme, argb);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel *plainParagraph(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                       QRgb argb)
{
    QLabel *label = plainLineLabel(objectName, text, font, theme, argb);
    label->setWordWrap(true);
    return label;
}

void setSpacedText(QLabel *label, const QString &text, qreal lineHeight)
{
    label->setTextFormat(Qt::RichText);
    // Escaping comes before the line breaks are put in, or the break tags would be escaped too.
    // The text is filled in last, so a %1 inside it stays as typed. A lineHeight of 1.5 becomes
    // 150%.
    label->setText(QStringLiteral("<div style=\"line-height:%1%;\">%2</div>")
                       .arg(qRound(lineHeight * 100))
                       .arg(text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))));
}

} // namespace oz

#include "components/plain_label.h"

#include "components/keep_toned.h"

#include <QLabel>

namespace oz {

QLabel *plainLabel(const QString &objectName, const QString &text, const QFont &font, const ScreenTheme &theme,
                   QRgb argb)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    keepToned(label, [label, theme, argb] {
        label->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(theme(argb).name(QColor::HexArgb)));
    });
    return label;
}

} // namespace oz

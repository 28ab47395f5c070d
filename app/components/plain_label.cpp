#include "components/plain_label.h"

#include <QLabel>

namespace oz {

QLabel *plainLabel(const QString &objectName, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name(QColor::HexArgb)));
    return label;
}

} // namespace oz

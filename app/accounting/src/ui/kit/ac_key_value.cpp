#include "accounting/src/ui/kit/ac_key_value.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"

#include <QHBoxLayout>
#include <QLabel>

namespace oz::accounting {

AcKeyValue::AcKeyValue(const QString &label, QWidget *value, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("acKeyValue"));
    QLabel *key = acLabel(QStringLiteral("acKey"), label, &AcText::muted);
    key->setFixedWidth(120);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 5, 0, 5);
    row->setSpacing(0);
    row->addWidget(key, 0, Qt::AlignTop);
    // A wrapping text takes the row's width and sets itself right: held to its own size hint it
    // would wrap narrower than the height the row gives it.
    const auto *text = qobject_cast<QLabel *>(value);
    row->addWidget(value, 1, text && text->wordWrap() ? Qt::AlignTop : Qt::AlignTop | Qt::AlignRight);
}

AcKeyValue *AcKeyValue::text(const QString &label, const QString &value, std::function<AcTextStyle()> style)
{
    QLabel *shown = acParagraph(QStringLiteral("acValue"), value, [style = std::move(style)] {
        return style ? style() : AcTextStyle{acFont(13, 500), AcColors::ink2()};
    });
    shown->setAlignment(Qt::AlignRight | Qt::AlignTop);
    return new AcKeyValue(label, shown);
}

} // namespace oz::accounting

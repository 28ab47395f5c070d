/*
 * Puts two widgets in a row whose width is shared by stretch alone.
 */
#include "accounting/src/ui/screens/tax/tax_field_pair.h"

#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QWidget>

namespace oz::accounting {

QWidget *taxFieldPair(QWidget *first, QWidget *second)
{
    auto *pair = new QWidget;
    auto *row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k14);
    for (QWidget *field : {first, second}) {
        // Equal halves whatever each field would like.
        QSizePolicy policy = field->sizePolicy();
        // Ignored takes the width hint out of the reckoning, so the equal stretch decides; the
        // vertical policy stays as the field had it.
        policy.setHorizontalPolicy(QSizePolicy::Ignored);
        field->setSizePolicy(policy);
        row->addWidget(field, 1, Qt::AlignTop);
    }
    return pair;
}

} // namespace oz::accounting

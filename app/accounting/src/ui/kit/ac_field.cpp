/*
 * Stacks a label, a control and an optional help line in one column, and lets callers skip the
 * frame when there is no label.
 */
#include "accounting/src/ui/kit/ac_field.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {

AcField::AcField(const QString &label, QWidget *child, const QString &help, QWidget *parent)
    : QWidget(parent), m_label(acLabel(QStringLiteral("acFieldLabel"), label, &AcText::label)), m_child(child)
{
    setObjectName(QStringLiteral("acField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The layout's own spacing is off because the two gaps below differ and are added by hand.
    column->setSpacing(0);
    column->addWidget(m_label);
    column->addSpacing(5);
    column->addWidget(child);
    if (!help.isEmpty()) {
        column->addSpacing(space::k4);
        m_help = acParagraph(QStringLiteral("acFieldHelp"), help, [] { return AcTextStyle{acFont(11), AcColors::slate500()}; });
        column->addWidget(m_help);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QWidget *acLabelled(const QString &label, QWidget *control, const QString &help)
{
    // Without a label the help text is dropped too, and the caller gets the very control it passed
    // in.
    return label.isEmpty() ? control : new AcField(label, control, help);
}

} // namespace oz::accounting

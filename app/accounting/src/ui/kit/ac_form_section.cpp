/*
 * Stacks a section as one column: a heading row, an optional description, then the caller's
 * content. The column layout belongs to the section itself, so Qt makes the widgets added to it
 * children of the section, which deletes them with it.
 */
#include "accounting/src/ui/kit/ac_form_section.h"

#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
AcFormSection::AcFormSection(const QString &title, QWidget *child, const QString &description, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("acFormSection"));
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(0, 0, 0, 0);
    heading->setSpacing(space::k10);
    heading->addWidget(acLabel(QStringLiteral("acFormSectionTitle"), title.toUpper(), &AcText::eyebrow));
    // Stretch 1 hands the rule the row's spare width, while the title keeps its own.
    heading->addWidget(new AcRule, 1, Qt::AlignVCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 18);
    column->setSpacing(0);
    column->addLayout(heading);
    // With no description its gap goes too, leaving just the k12 gap above the content.
    if (!description.isEmpty()) {
        column->addSpacing(space::k6);
        column->addWidget(acParagraph(QStringLiteral("acFormSectionDescription"), description, &AcText::muted));
    }
    column->addSpacing(space::k12);
    column->addWidget(child);
}

} // namespace oz::accounting

/*
 * Builds one budget line as a column of label, bar and amounts. Everything is worked out in the
 * constructor from the line and the money, so changed figures need a new row.
 */
#include "accounting/src/ui/screens/projects/project_budget_row.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_progress.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {

// `line` is moved into m_line first, so the body reads m_line only. The money is used for
// formatting here and is not kept.
ProjectBudgetRow::ProjectBudgetRow(ProjectBudgetLine line, const Money &money, QWidget *parent)
    : QWidget(parent), m_line(std::move(line))
{
    setObjectName(QStringLiteral("projectBudgetRow"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 14);
    column->setSpacing(space::k6);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(acLabel(QStringLiteral("projectBudgetLabel"), m_line.label, [] {
        AcTextStyle style = AcText::amount();
        style.font.setWeight(QFont::DemiBold);
        style.color = AcText::sectionTitle().color;
        return style;
    }), 1);
    // A budget of 0 means that none was set, and the used text is then muted.
    const bool budgeted = m_line.budget != 0;
    m_used = acLabel(QStringLiteral("projectBudgetUsed"), m_line.usedText(), budgeted ? &AcText::amount : &AcText::muted);
    top->addWidget(m_used);
    column->addLayout(top);
    m_bar = new AcProgress(m_line.fraction(), m_line.barColor());
    column->addWidget(m_bar);
    column->addWidget(AcKeyValue::text(QStringLiteral("Budget"), money.format(m_line.budget)));
    column->addWidget(AcKeyValue::text(QStringLiteral("Actual"), money.format(m_line.actual)));
    // The style function carries its own copy of the line, so it does not depend on this row.
    m_variance = acLabel(QStringLiteral("projectBudgetVariance"), money.format(m_line.variance()), [line = m_line] {
        AcTextStyle style = AcText::amount();
        style.font.setWeight(QFont::DemiBold);
        // Without a variance colour the text falls back to the ordinary ink.
        style.color = line.varianceColor().value_or(AcColors::ink2());
        return style;
    });
    m_variance->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addWidget(new AcKeyValue(QStringLiteral("Variance"), m_variance));
}

} // namespace oz::accounting

#pragma once
// One actual against its budget on a project's page: the label and how much of the budget is
// used, a bar of it, the budget, the actual and the variance, red when unfavourable and green
// when not (in the text colour without a budget).
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/screens/projects/project_figures.h"

#include <QWidget>

class QLabel;

namespace oz::accounting {

class AcProgress;

class ProjectBudgetRow final : public QWidget
{
    Q_OBJECT
public:
    ProjectBudgetRow(ProjectBudgetLine line, const Money &money, QWidget *parent = nullptr);

    [[nodiscard]] const ProjectBudgetLine &line() const { return m_line; }
    [[nodiscard]] AcProgress *bar() const { return m_bar; }
    [[nodiscard]] QLabel *usedLabel() const { return m_used; }
    [[nodiscard]] QLabel *varianceLabel() const { return m_variance; }

private:
    ProjectBudgetLine m_line;
    AcProgress *m_bar;
    QLabel *m_used;
    QLabel *m_variance;
};

} // namespace oz::accounting

#pragma once
// The root page of the Reports section: the financial reports in panels by group, each opening
// its report page, and links to the sections that serve as registers (the tax return, the
// general ledger, budgets and the journal register). It keeps no state and builds again when
// the settings change, since the tax link reads the regime's tax name.
#include <toolkit/state/ref.h>

#include <QWidget>

class QVBoxLayout;

namespace oz::accounting {

class ReportsScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit ReportsScreen(tk::Ref ref, QWidget *parent = nullptr);

private:
    void render();

    tk::Ref m_ref;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_content = nullptr;
};

} // namespace oz::accounting

#pragma once
// The shell's navigation pane while the real one is being built: on the sidebar's navy, a way
// back to the workspace and every section by its group, the current one marked. It holds no
// state; the shell tells it the section and hears the choices.
#include "accounting/src/providers/ac_section.h"

#include <QWidget>

#include <functional>
#include <map>

namespace oz::accounting {

class NavPanePlaceholder final : public QWidget
{
public:
    NavPanePlaceholder(std::function<void(AcSection)> onChoose, std::function<void()> onLeave, QWidget *parent = nullptr);

    void setCurrent(AcSection section);
    [[nodiscard]] QWidget *rowOf(AcSection section) const { return m_rows.at(section); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::map<AcSection, QWidget *> m_rows;
};

} // namespace oz::accounting

#pragma once
// The production dashboard's header, which acts on nothing: the brand mark, the title
// "Dashboard" and a person icon, and below them a search field with a search icon in front and
// a bell at its end. What is typed there is not used.
#include "components/screen_theme.h"

#include <QWidget>

class QLineEdit;

namespace oz {

class ProductionDashboardHeader final : public QWidget
{
    Q_OBJECT
public:
    explicit ProductionDashboardHeader(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *searchField() const { return m_search; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QLineEdit *m_search;
};

} // namespace oz

#pragma once
// Explains the three choices of the organization choice screen; "Get Started" pops back to it.
#include "components/screen_theme.h"

#include <QWidget>

class QScrollArea;

namespace oz {

class CreateJoinOrganizationHelpScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit CreateJoinOrganizationHelpScreen(ScreenTheme theme = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenTheme m_theme;
    QScrollArea *m_scroll;
    QWidget *m_content;
    QWidget *m_topGap;
    QWidget *m_bottomGap;
};

} // namespace oz

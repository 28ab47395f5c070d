#pragma once
// A one-page summary of the organization's invoices as the local database holds them: four
// figures, three quick actions and the six newest invoices. It reads the invoices providers
// and changes nothing.
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

#include <QWidget>

class QVBoxLayout;

namespace oz {

class AccountsDashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRecentRows = 6;

    explicit AccountsDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void renderFigures();
    void renderRecent();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    QWidget *m_figures;
    QWidget *m_recent;
};

} // namespace oz

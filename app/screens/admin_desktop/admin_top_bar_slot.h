#pragma once
// The 60-point bar above the workspace that holds the greeting or breadcrumb and the shell's
// actions. It renders only when the view it names changes.
#include "components/screen_theme.h"
#include "screens/admin_desktop/admin_view.h"

#include <QWidget>

namespace oz {

class AdminTopBarSlot final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit AdminTopBarSlot(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(AdminView currentView);
    [[nodiscard]] AdminView currentView() const { return m_view; }
    [[nodiscard]] int renders() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    AdminView m_view = AdminView::overview;
    int m_renders = 0;
};

} // namespace oz

#pragma once
// What the side panel shows for a mode whose panel is still being built (the printer's
// details, its form, the new printer's form): a header with the panel's title and its close
// or back control over the placeholder note. Its object name is the panel's key.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class RoleButton;

class PrinterPanelPlaceholder final : public QWidget
{
    Q_OBJECT
public:
    PrinterPanelPlaceholder(const QString &key, const QString &title, std::function<void()> onClose, ScreenTheme theme,
                            QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    RoleButton *m_close;
};

} // namespace oz

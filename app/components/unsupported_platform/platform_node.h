#pragma once
// One platform in the unsupported-platform diagram: a rounded tile with the platform's icon, a
// round badge on its corner, the label and a caption. Blocked is grey with a red cross;
// required is blue with a check mark.
#include "components/app_icon.h"
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class PlatformNode final : public QWidget
{
public:
    enum class Kind { blocked, required };

    PlatformNode(AppIcon icon, QString label, Kind kind, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QString label() const { return m_label; }
    [[nodiscard]] QString caption() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AppIcon m_icon;
    QString m_label;
    Kind m_kind;
    ScreenTheme m_theme;
};

} // namespace oz

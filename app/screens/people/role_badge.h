#pragma once
// A member's role as a pill: the role's dot and label in its colour on its pale colour.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz::people {

class RoleBadge final : public QWidget
{
    Q_OBJECT
public:
    explicit RoleBadge(const QString &role, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &role() const { return m_role; }
    void setRole(const QString &role);
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_role;
    ScreenTheme m_theme;
};

} // namespace oz::people

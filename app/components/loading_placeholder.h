#pragma once
// An animated loading placeholder: a rounded muted block with a lighter band sweeping across
// it, standing where content is about to appear.
#include "components/screen_theme.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

class LoadingPlaceholder final : public QWidget
{
    Q_OBJECT
public:
    explicit LoadingPlaceholder(int height, ScreenTheme theme = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    ScreenTheme m_theme;
    QVariantAnimation *m_sweep;
    qreal m_position = 0;
};

} // namespace oz

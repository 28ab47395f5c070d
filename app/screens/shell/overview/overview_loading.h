#pragma once
// The overview's first wait: a blue spinner over "Loading your overview…", centred.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class OverviewLoading final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("Loading your overview…");

    explicit OverviewLoading(ScreenTheme theme = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    int m_step = 0;
};

} // namespace oz

#pragma once
// The page a route opens while its screen is still being built: the screen's title and a
// plain note that it is not available yet.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class ScreenPlaceholder final : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenPlaceholder(QString title, ScreenTheme theme = {}, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    static inline const QString kNote = QStringLiteral("This screen is not available yet.");

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
    ScreenTheme m_theme;
};

} // namespace oz

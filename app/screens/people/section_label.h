#pragma once
// The caption over a group of the detail panel: its text upper-cased in small bold muted
// letters, with 8 points below.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz::people {

class SectionLabel final : public QWidget
{
    Q_OBJECT
public:
    explicit SectionLabel(const QString &text, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    ScreenTheme m_theme;
};

} // namespace oz::people

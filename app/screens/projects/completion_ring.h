#pragma once
// A small ring of the share of a project's tasks done, with the whole percentage (the fraction
// cut off) in its middle.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class CompletionRing final : public QWidget
{
    Q_OBJECT
public:
    explicit CompletionRing(ScreenTheme theme, QWidget *parent = nullptr);

    // `done` of `count` tasks; no tasks count as none done.
    void setCounts(int done, int count);
    [[nodiscard]] QString percentText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    int m_done = 0;
    int m_count = 0;
};

} // namespace oz

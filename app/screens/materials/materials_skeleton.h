#pragma once
// The loading placeholder of the materials table: eight grey rows that do not scroll, in the
// wide or the compact form.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class MaterialsSkeleton final : public QWidget
{
public:
    static constexpr int kRows = 8;
    static constexpr int kRowHeight = 52;

    explicit MaterialsSkeleton(ScreenTheme theme, QWidget *parent = nullptr);

    void setCompact(bool compact);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_compact = false;
};

} // namespace oz

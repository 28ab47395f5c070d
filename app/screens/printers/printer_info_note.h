#pragma once
// A light grey rounded box with an info icon and a note that wraps at its width.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class PrinterInfoNote final : public QWidget
{
    Q_OBJECT
public:
    PrinterInfoNote(const QString &text, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz

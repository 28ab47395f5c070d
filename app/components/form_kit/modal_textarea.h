#pragma once
// A three-line input of the modal kit: longer text scrolls inside, Enter breaks the line and
// Tab moves on to the next field, as in desktop dialogs. The dialog reads toPlainText().
#include "components/screen_theme.h"

#include <QPlainTextEdit>

namespace oz {

class ModalTextarea final : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit ModalTextarea(const QString &hint, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    static constexpr int kLines = 3;

    // As high as `lines` lines of text; kLines unless a form asks for more.
    void setVisibleLines(int lines);
};

} // namespace oz

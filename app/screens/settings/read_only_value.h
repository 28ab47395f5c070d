#pragma once
// A value the user may read and select but not change here: at least 34 high, monospace and a
// little smaller when asked; a copyable one has a copy action beside it that puts the text on
// the clipboard and says so with the info toast "Copied". A trailing note stands at the far end.
#include "components/screen_theme.h"

#include <QWidget>

class QLabel;

namespace oz::settings {

class ReadOnlyValue final : public QWidget
{
public:
    struct Params {
        QString text;
        bool copyable = false;
        bool monospace = false;
        QWidget *trailing = nullptr;
    };

    ReadOnlyValue(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    // What the copy action does: the clipboard, then the toast.
    void copy() const;

private:
    QLabel *m_label;
};

} // namespace oz::settings

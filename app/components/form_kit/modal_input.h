#pragma once
// A one-line input of the modal kit. The dialog owns what it edits: it reads text() when it
// needs it; the input reports nothing.
#include "components/screen_theme.h"

#include <QLineEdit>

namespace oz {

class ModalInput final : public QLineEdit
{
    Q_OBJECT
public:
    explicit ModalInput(const QString &hint, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
};

} // namespace oz

#pragma once
// The menu of the top bar's "New" button: the create groups under their titles, just below the
// button. A click on the button opens it when it is closed and closes it when it is open;
// choosing an entry closes it and starts the entry.
#include <toolkit/state/ref.h>

#include <QPointer>

class QWidget;

namespace oz::accounting {

class AcMenu;

class CreateMenu final
{
public:
    explicit CreateMenu(tk::Ref ref);

    void toggle(QWidget *button);

private:
    tk::Ref m_ref;
    QPointer<AcMenu> m_menu;
};

} // namespace oz::accounting

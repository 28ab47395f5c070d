#pragma once
// The accounting module in a window at most 700 wide: one page stack under the process-wide
// phone key (ac_phone_stack.h), whose first page is the hub. A section opens as a page on the
// hub and its pages go on top of it; a page's back control pops it, and no key leaves the hub.
// The stack, with its pages, goes with the shell when the window grows past phone width.
#include "accounting/src/ui/shell/phone_hub.h"

#include <toolkit/state/ref.h>

#include <QWidget>

namespace tk {
class Navigator;
}

namespace oz::accounting {

class AcPhoneShell final : public QWidget
{
    Q_OBJECT
public:
    AcPhoneShell(tk::Ref ref, PhoneHubActions actions, QWidget *parent = nullptr);

    [[nodiscard]] tk::Navigator *stack() const { return m_stack; }
    [[nodiscard]] PhoneHub *hub() const { return m_hub; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    tk::Navigator *m_stack;
    PhoneHub *m_hub;
};

} // namespace oz::accounting

#pragma once
// "Erase all accounting data…", the last line of the book settings, for administrators only
// (the form places it when the session's isAdmin is true). It asks with EraseDialog, writes a
// safety copy of the books, then erases them; the books then report setup as not complete and
// the module shows the setup page again.
//
//   form->addWidget(new EraseBooksLink(m_ref));
#include "accounting/src/ui/kit/ac_action_link.h"

#include <toolkit/state/ref.h>

namespace oz::accounting {

class EraseBooksLink final : public AcActionLink
{
    Q_OBJECT
public:
    explicit EraseBooksLink(tk::Ref ref, QWidget *parent = nullptr);

private:
    QCoro::Task<> erase();

    tk::Ref m_ref;
};

} // namespace oz::accounting

#pragma once
// "Clear customers and suppliers…" of the book settings, for administrators only (the form
// places it when the session's isAdmin is true). It asks with ClearContactsDialog, writes a
// safety copy of the books, then clears, and tells what was deleted, archived and kept.
//
//   form->addWidget(new ClearContactsLink(m_ref));
#include "accounting/src/ui/kit/ac_action_link.h"

#include <toolkit/state/ref.h>

namespace oz::accounting {

struct ContactClearResult;

// "5 deleted · 2 kept. A backup from before is saved at <path>": the archived and kept parts
// only when above 0.
[[nodiscard]] QString contactsClearedText(const ContactClearResult &result, const QString &safetyCopy);

class ClearContactsLink final : public AcActionLink
{
    Q_OBJECT
public:
    explicit ClearContactsLink(tk::Ref ref, QWidget *parent = nullptr);

private:
    QCoro::Task<> clear();

    tk::Ref m_ref;
};

} // namespace oz::accounting

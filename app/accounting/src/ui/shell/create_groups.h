#pragma once
// Everything the user can start in the books, in the two groups of the top bar's "New" menu and
// the phone's create sheet: transactions open their editor on top of the root of the section
// they belong to, so saving or going back lands in that section's list; records open their
// dialog over the page on show.
//
//   for (const AcCreateGroup &group : acCreateGroups(this, m_ref)) ...
#include "accounting/src/ui/kit/ac_icon.h"

#include <toolkit/state/ref.h>

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace oz::accounting {

struct AcCreateEntry {
    QString label;
    AcIcon icon{};
    std::function<void()> action;
};

struct AcCreateGroup {
    QString title;
    std::vector<AcCreateEntry> entries;
};

// "Transactions" and "Records"; the actions open dialogs over `context` and move between sections
// through `ref`. An action whose context is gone does nothing.
[[nodiscard]] std::vector<AcCreateGroup> acCreateGroups(QWidget *context, tk::Ref ref);

// "Scan supplier invoice": at phone width the pages are photographed and relayed, on a computer
// the files chosen; a bill to review here opens as a new bill on purchases.
void scanSupplierInvoice(QWidget *context, tk::Ref ref);

} // namespace oz::accounting

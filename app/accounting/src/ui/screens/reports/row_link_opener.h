#pragma once
// Opens the record of a clicked report row over the view the row is shown in. A builder makes
// the opener before the view exists (the table takes its tap at construction) and names the
// view once it is made; a row whose id is empty opens nothing.
//
//   RowLinkOpener opener;
//   auto *table = new AcTable<AgedRow>(columns, {.onTap = opener.tap<AgedRow>(AcLink::contact, &AgedRow::contactId)});
//   opener.setView(table);
#include "accounting/src/ui/kit/ac_links.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace oz::accounting {

class RowLinkOpener final
{
public:
    void setView(QWidget *view) { *m_view = view; }

    template<class Row, class Id>
    [[nodiscard]] std::function<void(const Row &)> tap(AcLink link, Id id) const
    {
        return [view = m_view, link, id](const Row &row) {
            const QString target = std::invoke(id, row);
            if (*view && !target.isEmpty())
                (void)openAcLink(*view, link, target);
        };
    }

private:
    std::shared_ptr<QPointer<QWidget>> m_view = std::make_shared<QPointer<QWidget>>();
};

} // namespace oz::accounting

#pragma once
// Every tax code of the books in their order, archived ones dimmed: its code, name, how the
// return treats it, its rate and whether it is active. A click opens the code in its dialog;
// codes are archived there, never deleted.
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/providers/lookups.h"

#include <toolkit/state/ref.h>

#include <QWidget>

namespace oz::accounting {

template<typename Row>
class AcTable;

class TaxCodeList final : public QWidget
{
    Q_OBJECT
public:
    explicit TaxCodeList(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] AcTable<TaxCode> *table() const { return m_table; }

private:
    Lookups m_lookups;
    AcTable<TaxCode> *m_table;
};

} // namespace oz::accounting

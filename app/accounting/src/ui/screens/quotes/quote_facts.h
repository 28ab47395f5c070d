#pragma once
// The column beside a quote's lines: its summary (state, total, the invoice made from it), its
// customer and its details (dates, project, reference, who made it and when). A part: the page
// hands it values and callbacks and makes it again when they change.
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/ui/screens/trade/trade_facts.h"

#include <QHash>
#include <QWidget>

#include <functional>

namespace oz::accounting {

struct QuoteFactValues {
    Money money;
    // The regime's label of a tax number; "Tax no." while the settings load.
    QString taxNumberLabel = QStringLiteral("Tax no.");
    QHash<QString, Project> projects;
};

struct QuoteFactActions {
    std::function<void()> openInvoice;
    std::function<void()> openContact;
};

class QuoteFacts final : public TradeFacts
{
    Q_OBJECT
public:
    QuoteFacts(const QuoteBundle &bundle, const QuoteFactValues &values, QuoteFactActions actions, QWidget *parent = nullptr);
};

} // namespace oz::accounting

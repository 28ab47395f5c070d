#pragma once
// The column of facts beside a document's paper: its summary (status, total, what was paid or
// applied, the balance and how long until or since it is due), its contact, how it was settled
// (each payment or credit with the entries that undo it) and how it was posted. A part: the
// page hands it values and callbacks and makes it again when they change.
#include "accounting/src/domain/document_bundle.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/screens/trade/trade_facts.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz::accounting {

struct DocumentFacts {
    DocumentBundle bundle;
    Money money{QStringLiteral("AED"), 2};
    QDate today;
    // The regime's label of a tax number; "Tax no." while the settings load.
    QString taxNumberLabel = QStringLiteral("Tax no.");
    // What the contact still has open with the books, when it has anything.
    std::optional<qint64> contactBalance;
    // The number of the document's journal entry when it is among the recent entries.
    std::optional<QString> journalNumber;
};

struct DocumentFactActions {
    std::function<void()> openContact;
    std::function<void()> openJournalEntry;
    // The entries of a settlement's menu.
    std::function<std::vector<AcMenuItem>(const AllocationView &)> settlementEntries;
};

// "Overdue 3 days", "Due in 0 days": the summary's last row of an open document with a due
// date, as its label and value; none for any other.
struct DueFact {
    QString label;
    QString value;
    bool overdue = false;

    friend bool operator==(const DueFact &, const DueFact &) = default;
};
[[nodiscard]] std::optional<DueFact> dueFactOf(const TradeDocument &document, QDate today);
// "1 payment or credit", "3 payments or credits".
[[nodiscard]] QString settlementCountText(int count);

class DocumentFactBoxes final : public TradeFacts
{
    Q_OBJECT

public:
    DocumentFactBoxes(DocumentFacts facts, DocumentFactActions actions, QWidget *parent = nullptr);

private:
    [[nodiscard]] QWidget *summary() const;
    [[nodiscard]] QWidget *contact() const;
    [[nodiscard]] QWidget *settlement() const;
    [[nodiscard]] QWidget *posting() const;

    DocumentFacts m_facts;
    DocumentFactActions m_actions;
};

} // namespace oz::accounting

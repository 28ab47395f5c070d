#pragma once
// The page of one customer or supplier: who it is, what it owes or is owed, its money on
// account, its documents of both sides, and the shortcuts its relationship allows (edit, record
// a receipt or a payment, start an invoice or a bill). It writes nothing itself: every change
// goes through the dialogs and editors it opens, and the page follows the books' reloads. A
// contact that is not (or no longer) among the books leaves the page blank.
//
//   pushAcPage(this, new ContactDetailScreen(ref, contactId, links));
#include "accounting/src/data/schema/contact.h"
#include "accounting/src/data/schema/trade_document.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/domain/on_account_payment.h"
#include "accounting/src/ui/kit/ac_table.h"

#include <toolkit/state/ref.h>

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QVBoxLayout;

namespace oz::accounting {

class AcKpiStrip;
class AcPageHeader;
struct ContactDocumentValues;

// What the page opens of other sections: the module's shell hands them over.
struct ContactPageLinks {
    // Money received from (true) or paid to the contact.
    std::function<void(const QWidget *context, bool received, const QString &contactId)> recordPayment;
    std::function<void(const QWidget *context, DocumentKind kind, const QString &contactId)> newDocument;
    // The panel of the contact's money on account; none: the page shows none.
    std::function<QWidget *(std::vector<OnAccountPayment> payments, const Money &money)> onAccountPanel;
};

class ContactDetailScreen final : public QWidget
{
    Q_OBJECT

public:
    ContactDetailScreen(tk::Ref ref, QString contactId, ContactPageLinks links, QWidget *parent = nullptr);
    ~ContactDetailScreen() override;

    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] QWidget *card() const { return m_card; }
    [[nodiscard]] AcTable<TradeDocument> *table() const { return m_table; }

private:
    void render();
    [[nodiscard]] std::vector<QWidget *> headerActions(const Contact &contact);
    [[nodiscard]] AcTable<TradeDocument> *makeTable();

    tk::Ref m_ref;
    QString m_contactId;
    ContactPageLinks m_links;
    std::optional<Contact> m_shown; // whose header is on show
    std::optional<Contact> m_cardContact;
    QStringList m_cardKey;
    std::shared_ptr<ContactDocumentValues> m_values;
    QWidget *m_page = nullptr;
    QWidget *m_body = nullptr; // the page as laid out for the width: hidden without a contact
    QVBoxLayout *m_headerSlot = nullptr;
    QVBoxLayout *m_onAccountSlot = nullptr;
    QVBoxLayout *m_cardSlot = nullptr;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    QWidget *m_onAccount = nullptr;
    QWidget *m_card = nullptr;
    AcTable<TradeDocument> *m_table = nullptr;
};

} // namespace oz::accounting

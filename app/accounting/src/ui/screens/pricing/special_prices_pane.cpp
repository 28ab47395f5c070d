/*
 * Turns one SpecialPricesView into a picker bar on top and either a hint card or one customer's
 * price table below. A pick goes out through onSelect and is not kept here; it takes effect when
 * the owner passes it back as selectedId in render(). render() and the phone watch both end in
 * arrange(), which rebuilds the bar on each run but leaves the table alone while the customer
 * stays the same.
 */
#include "accounting/src/ui/screens/pricing/special_prices_pane.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_card.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/screens/pricing/contact_price_dialog.h"
#include "accounting/src/ui/screens/pricing/pricing_rules.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

void discardSpecialPricesView(QWidget *widget)
{
    // The pressed button may be inside: the old view goes on the next turn.
    widget->hide();
    // Leaving the parent also takes the widget out of the parent's layout at once, so what
    // replaces it can be inserted at the same index.
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace

SpecialPricesPane::SpecialPricesPane(tk::Ref ref, std::function<void(const QString &)> onSelect, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref))
{
    setObjectName(QStringLiteral("specialPricesPane"));
    m_picker = new AcPickerField<Contact>({.labelOf = [](const Contact &contact) { return contact.name; },
                                           .onChanged = [onSelect = std::move(onSelect)](const std::optional<Contact> &contact) {
                                               // An emptied picker is not reported, so onSelect is
                                               // called with a real id only.
                                               if (contact)
                                                   onSelect(contact->id);
                                           },
                                           .hint = QStringLiteral("Choose a customer")});
    m_picker->setObjectName(QStringLiteral("specialPriceCustomer"));
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(space::k14);
    m_bar = new QHBoxLayout;
    m_bar->setContentsMargins(0, 0, 0, 0);
    m_bar->setSpacing(space::k10);
    m_column->addLayout(m_bar);
    // Takes what a phone's fixed-height table leaves, so the rows stay under the picker.
    m_column->addStretch(0);
    new AcPhoneWatch(this, [this](bool phone) {
        m_bar->setDirection(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
        if (phone)
            m_picker->setMaximumWidth(QWIDGETSIZE_MAX);
        else
            m_picker->setFixedWidth(kPickerWidth);
        // Before the first render() there is no view to lay out, so only the direction and the
        // picker width are set. Later the bar must be rebuilt too, because its stretch depends on
        // the phone layout.
        if (m_arranged)
            arrange();
    });
}

void SpecialPricesPane::render(SpecialPricesView view)
{
    // The m_arranged check matters for a first view that equals the default one: with no contacts
    // and nothing selected it would count as unchanged and the hint would never appear.
    if (m_arranged && view == m_view)
        return;
    m_view = std::move(view);
    arrange();
}

void SpecialPricesPane::arrange()
{
    m_arranged = true;
    const std::vector<Contact> customers = specialPriceCustomers(m_view.contacts);
    // Searched among the customers the picker offers, not among all contacts, so a selected id
    // that was filtered out leaves this empty and the pane goes back to the hint.
    std::optional<Contact> customer;
    for (const Contact &each : customers)
        if (m_view.selectedId && each.id == *m_view.selectedId)
            customer = each;
    m_picker->setItems(customers);
    m_picker->setValue(customer);

    // Deletes the layout items only, meaning the stretches and the wrappers around widgets. The
    // picker itself survives and is added again below.
    while (m_bar->count() > 0)
        delete m_bar->takeAt(0);
    // The button is made anew on each run because its handler holds the customer's id by value.
    if (m_add)
        discardSpecialPricesView(m_add);
    m_add = nullptr;
    const bool phone = isAcPhone(this);
    m_bar->addWidget(m_picker);
    if (customer) {
        m_add = acButton(QStringLiteral("Add special price"), ButtonRole::primary,
                             [this, id = customer->id] { showContactPriceDialog(this, id, std::nullopt); });
        m_add->setObjectName(QStringLiteral("addSpecialPrice"));
        m_add->setKitIcon(acKitIcon(AcIcon::plus));
        // In the wide, horizontal bar the stretch pushes the button to the right end; stacked on a
        // phone it would only add height.
        if (!phone)
            m_bar->addStretch(1);
        m_bar->addWidget(m_add, 0, Qt::AlignLeft);
    } else if (!phone) {
        m_bar->addStretch(1);
    }

    // Compared before m_customer is overwritten, and by id only, so a customer whose other data
    // changed keeps the table.
    const bool sameCustomer = m_customer && customer && m_customer->id == customer->id;
    m_customer = customer;
    if (m_prices && sameCustomer) {
        m_prices->setProducts(m_view.products);
        return;
    }
    for (QWidget *old : {m_hint, m_pricesBox})
        if (old)
            discardSpecialPricesView(old);
    // Deletion is deferred, so the pointers are cleared by hand; the QPointer would not be null
    // yet either, and the next run would take the old table for a live one.
    m_hint = nullptr;
    m_pricesBox = nullptr;
    m_prices = nullptr;
    if (!customer) {
        m_hint = new AcCard(acEmptyState(AcIcon::personSearch, QStringLiteral("Pick a customer"),
                                             QStringLiteral("Special prices override every price list for that customer and product.")));
        m_column->insertWidget(1, m_hint, 1);
        return;
    }
    m_prices = contactPricesTable(m_ref, customer->id, [this, id = customer->id](const ContactPrice &price) {
        showContactPriceDialog(this, id, price);
    });
    m_prices->setProducts(m_view.products);
    m_pricesBox = acFill(m_prices);
    // Index 1 lies between the bar at 0 and the trailing stretch. With factor 1 against the
    // stretch's 0, the table gets the spare height whenever it can grow.
    m_column->insertWidget(1, m_pricesBox, 1);
}

} // namespace oz::accounting

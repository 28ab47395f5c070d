#pragma once
// The contact page's list of the contact's money on account: "On account" with what is not yet
// matched, one row per payment with "Allocate". Without money on account it stays hidden.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/document_intents.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz::accounting {

class OnAccountPanel final : public QWidget
{
    Q_OBJECT
public:
    // `payments`: the contact's own, in the order they are listed.
    OnAccountPanel(std::vector<OnAccountPayment> payments, Money money,
                   std::function<void(const OnAccountPayment &)> onAllocate, QWidget *parent = nullptr);
};

} // namespace oz::accounting

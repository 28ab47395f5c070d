#pragma once
// The column of facts beside a trade document's lines (an invoice's or a bill's, a quote's, a
// purchase order's): the kind's boxes one under another, the contact's box with its name, tax
// number and email and the button that opens it, and who made the document and when.
//
//   class OrderFacts final : public TradeFacts { … };   // stack({summary(), supplier(), details()});
#include "accounting/src/data/schema/contact.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

class TradeFacts : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 320;

protected:
    explicit TradeFacts(const QString &name, QWidget *parent = nullptr);

    // Puts `boxes` (none where a box is left out) one under another, `spacing` apart.
    void stack(const std::vector<QWidget *> &boxes, int spacing);
};

// The rows every contact's box starts with: the name, and the tax number and the email when it has them.
[[nodiscard]] std::vector<QWidget *> tradeContactRows(const Contact &contact, const QString &taxNumberLabel);
// The contact's box under `title` with its "Open" button (named `openName`).
[[nodiscard]] QWidget *tradeContactBox(const QString &title, const std::vector<QWidget *> &rows, const QString &openName,
                                       std::function<void()> open);
// "Created by" when known, then the day it was "Created".
void addCreatedRows(std::vector<QWidget *> &rows, const std::optional<QString> &createdBy, const QDateTime &createdAt);

} // namespace oz::accounting

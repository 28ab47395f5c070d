#pragma once
// The boxes of a tax return as the regime's form numbers them: a header row, a navy band before
// each line that opens a section, then one row per box with its number in a chip, its label,
// and its net and tax amounts (total lines tinted and bold). On a phone the table keeps 640 of
// width and scrolls sideways.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/tax_intents.h"

#include <QWidget>

#include <vector>

class QScrollArea;

namespace oz::accounting {

class AcPhoneWatch;

class BoxesTable final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPhoneWidth = 640;

    BoxesTable(std::vector<ReturnLine> lines, Money money, QString taxName, QWidget *parent = nullptr);

    [[nodiscard]] QScrollArea *scroll() const { return m_scroll; }
    // The painted table inside the scroll area.
    [[nodiscard]] QWidget *grid() const { return m_grid; }
    // What each row shows, in order (bands as their heading alone): for tests and accessibility.
    [[nodiscard]] QStringList rowTexts() const;

private:
    void arrange(bool phone);

    QWidget *m_grid;
    QScrollArea *m_scroll;
    AcPhoneWatch *m_watch;
};

} // namespace oz::accounting

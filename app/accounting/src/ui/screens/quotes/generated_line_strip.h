#pragma once
// The band under a quote row generated from production tasks: where its price came from (the
// catalogue's base or option rate, or "Overridden" once the user typed another), "Needs review"
// when the catalogue only estimated it, and for an overridden price the one the catalogue
// calculated.
#include "accounting/src/intents/quote_intents.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz::accounting {

class AcBadge;

class GeneratedLineStrip final : public QWidget
{
    Q_OBJECT
public:
    // `indent`: where the first badge stands, under the row's first content column.
    explicit GeneratedLineStrip(int indent, QWidget *parent = nullptr);

    // `calculated`: the generated price as shown ("AED 2.50"), none to show no "Calculated".
    void setLine(const std::optional<LinePriceSource> &source, bool needsReview, const std::optional<QString> &calculated);

    [[nodiscard]] AcBadge *sourceBadge() const { return m_source; }
    [[nodiscard]] AcBadge *reviewBadge() const { return m_review; }
    [[nodiscard]] QLabel *calculated() const { return m_calculated; }

private:
    AcBadge *m_source;
    AcBadge *m_review;
    QLabel *m_calculated;
};

} // namespace oz::accounting

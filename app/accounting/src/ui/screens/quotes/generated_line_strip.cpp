/*
 * Lays out two badges and a muted text in one row and shows or hides each to suit the line it is
 * given. The widgets are created once, in the constructor. After that setLine only changes their
 * content and visibility, so one strip can be updated again and again.
 */
#include "accounting/src/ui/screens/quotes/generated_line_strip.h"

#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/quote_line_badges.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>

namespace oz::accounting {

GeneratedLineStrip::GeneratedLineStrip(int indent, QWidget *parent)
    : QWidget(parent), m_source(priceSourceBadge(LinePriceSource::base)), m_review(oz::accounting::reviewBadge()),
      m_calculated(acLabel(QStringLiteral("generatedLineCalculated"), QString(), &AcText::muted))
{
    setObjectName(QStringLiteral("generatedLineStrip"));
    m_source->setObjectName(QStringLiteral("generatedLineSource"));
    m_review->setObjectName(QStringLiteral("generatedLineReview"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(indent, 4, 12, 4);
    row->setSpacing(space::k8);
    row->addWidget(m_source);
    row->addWidget(m_review);
    row->addWidget(m_calculated);
    row->addStretch(1);
}

void GeneratedLineStrip::setLine(const std::optional<LinePriceSource> &source, bool needsReview, const std::optional<QString> &calculated)
{
    // Without a source the badge keeps its previous look, but it is hidden just below, so the old
    // look is not seen.
    if (source)
        m_source->setLook(priceSourceBadgeLook(*source));
    m_source->setVisible(source.has_value());
    m_review->setVisible(needsReview);
    // The text is cleared as well as hidden, so the label does not hold on to an earlier price.
    m_calculated->setText(calculated ? QStringLiteral("Calculated ") + *calculated : QString());
    m_calculated->setVisible(calculated.has_value());
}

} // namespace oz::accounting

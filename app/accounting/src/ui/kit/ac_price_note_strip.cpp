/*
 * Builds the row once, hidden and without text. setNote then changes text and visibility together,
 * so a line without a note gives the strip no room in its layout.
 */
#include "accounting/src/ui/kit/ac_price_note_strip.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::accounting {
namespace {

QColor priceNoteTint() { return AcColors::green50(); }
QColor priceNoteInk() { return AcColors::green700(); }

} // namespace

AcPriceNoteStrip::AcPriceNoteStrip(int indent, QWidget *parent)
    : QWidget(parent), m_text(acLabel(QStringLiteral("linePriceNote"), QString(), [] { return AcTextStyle{acFont(11.5), priceNoteInk()}; }))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(indent, 4, 12, 4);
    row->setSpacing(space::k6);
    row->addWidget(new AcIconView(AcIcon::tag, 12, &priceNoteInk));
    row->addWidget(m_text, 1);
    // Plain text, so a rule's explanation holding tags is shown as written instead of being taken
    // for rich text.
    m_text->setTextFormat(Qt::PlainText);
    // An ignored width keeps a long explanation from widening the line editor; the label gets what
    // the row has left.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    hide();
}

void AcPriceNoteStrip::setNote(const std::optional<QString> &note)
{
    m_text->setText(note ? QStringLiteral("Price from ") + *note : QString());
    setVisible(note.has_value());
}

void AcPriceNoteStrip::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), priceNoteTint());
}

} // namespace oz::accounting

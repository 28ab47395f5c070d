/*
 * Draws the frame, fill and icon itself and lays a bare, transparent line edit over them. The
 * focus belongs to the inner input, so an event filter on it tells the outer widget when to redraw
 * its frame. Text changes go straight from the input to the page's callback.
 */
#include "accounting/src/ui/kit/ac_search_field.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/keep_toned.h"
#include "core/theme/accounting_tokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kSearchHeight = 34;
constexpr int kSearchIconSlot = 32;
constexpr int kSearchIconSide = 16;
constexpr int kSearchRadius = 8;

} // namespace

AcSearchField::AcSearchField(const QString &hint, int width, std::function<void(const QString &)> onChanged, QWidget *parent)
    : QWidget(parent), m_input(new QLineEdit(this))
{
    setObjectName(QStringLiteral("acSearchField"));
    m_input->setObjectName(QStringLiteral("acSearchInput"));
    m_input->setPlaceholderText(hint);
    m_input->setFrame(false);
    m_input->setFont(type::ac::body());
    m_input->installEventFilter(this);
    // The input must show no background or border of its own, or it would cover the frame painted
    // beneath it.
    keepToned(m_input, [input = m_input] {
        QPalette palette = input->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, AcColors::ink());
        palette.setColor(QPalette::PlaceholderText, AcColors::slate400());
        input->setPalette(palette);
        input->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
    });
    auto *row = new QHBoxLayout(this);
    // The left margin keeps the text clear of the icon; 9 above and below leave 16 of the 34
    // pixels for the input.
    row->setContentsMargins(kSearchIconSlot, 9, 10, 9);
    row->addWidget(m_input);
    if (width > 0)
        setFixedWidth(width);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kSearchHeight);
    // textChanged also fires when code sets the text, so the callback hears that as well as
    // typing. It is called unchecked and must not be empty.
    connect(m_input, &QLineEdit::textChanged, this, [onChanged = std::move(onChanged)](const QString &text) { onChanged(text); });
}

bool AcSearchField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_input && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        update();
    // The event is only observed; passing it on lets the input handle its focus as usual.
    return QWidget::eventFilter(watched, event);
}

void AcSearchField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool focused = m_input->hasFocus();
    const qreal pen = focused ? 1.5 : 1.0;
    painter.setPen(QPen(focused ? AcColors::blue() : AcColors::line(), pen));
    painter.setBrush(AcColors::surface());
    // A stroke is centred on its path, so the rectangle is drawn in by half the pen, 0.75 when
    // focused, to keep the outline from being clipped at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), kSearchRadius, kSearchRadius);
    paintAcIcon(painter, AcIcon::search,
                QRectF((kSearchIconSlot - kSearchIconSide) / 2.0, (height() - kSearchIconSide) / 2.0, kSearchIconSide, kSearchIconSide),
                AcColors::slate500());
}

} // namespace oz::accounting

/*
 * Builds a centred column of an icon tile, a title and, when there is one, a wrapping message,
 * sized and coloured by an EmptyStateStyle. Colours are not fixed at construction: the tile asks
 * the style's functions at each paint, and the labels hand theirs to keepStyleSheet as a callback.
 * The state is copied into the tile and into each label's callback.
 */
#include "components/empty_state.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace oz {
namespace {

using Ink = QColor (*)(const EmptyStateStyle::State &);

// The tile that holds the icon.
class EmptyTile final : public QWidget
{
public:
    EmptyTile(KitIcon icon, const EmptyStateStyle &style, EmptyStateStyle::State state)
        : m_icon(std::move(icon)), m_style(style), m_state(std::move(state))
    {
        setFixedSize(style.tileSide, style.tileSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor frame = m_style.tileFrame(m_state);
        painter.setPen(frame.isValid() ? QPen(frame, 1) : QPen(Qt::NoPen));
        painter.setBrush(m_style.tileFill(m_state));
        // A 1 px pen is centred on its path, so a framed box is pulled in by half a pixel to keep
        // the line inside the widget: a 48 px tile gets a box from 0.5 to 47.5.
        const QRectF box = frame.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
        painter.drawRoundedRect(box, m_style.tileRadius, m_style.tileRadius);
        const qreal side = m_style.iconSide;
        paintKitIcon(painter, m_icon, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), m_style.iconInk(m_state));
    }

private:
    KitIcon m_icon;
    // Held by reference, so a style built as a temporary would dangle at the next paint.
    const EmptyStateStyle &m_style;
    EmptyStateStyle::State m_state;
};

QLabel *styledLabel(const QString &objectName, const QString &text, QFont (*font)(), Ink ink, const EmptyStateStyle::State &state)
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(font());
    // Captured by value, so the callback does not depend on this call's arguments.
    keepStyleSheet(label, [ink, state] { return plainTextStyle(ink(state)); });
    return label;
}

} // namespace

EmptyState::EmptyState(const KitIcon &icon, const QString &title, const QString &message, const EmptyStateStyle &style,
                       EmptyStateStyle::State state, QWidget *parent)
    : QWidget(parent), m_title(title), m_message(message)
{
    setObjectName(QStringLiteral("emptyState"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(style.margins);
    column->setSpacing(0);
    // Called before the tile and after the last row: two equal expanding spacers hold the column
    // in the middle. Without centredRoom it adds nothing.
    const auto room = [&column, &style] {
        if (style.centredRoom)
            column->addSpacerItem(new QSpacerItem(0, *style.centredRoom, QSizePolicy::Minimum, QSizePolicy::Expanding));
    };
    room();
    column->addWidget(new EmptyTile(icon, style, state), 0, Qt::AlignHCenter);
    column->addSpacing(style.titleGap);
    column->addWidget(styledLabel(QStringLiteral("emptyTitle"), title, style.titleFont, style.titleInk, state));
    if (!message.isEmpty()) {
        column->addSpacing(style.messageGap);
        QLabel *note = styledLabel(QStringLiteral("emptyMessage"), message, style.messageFont, style.messageInk, state);
        note->setWordWrap(true);
        note->setMaximumWidth(style.messageWidth);
        note->setMinimumHeight(style.messageRoom);
        // As wide as it may be, so that the text wraps at that width, not at the narrow width a
        // wrapped label asks for.
        auto *row = new QHBoxLayout;
        // The stretches take only what is left once the note has reached its maximum width, which
        // keeps it centred in a wide box.
        row->addStretch(0);
        row->addWidget(note, 1);
        row->addStretch(0);
        column->addLayout(row);
    }
    room();
}

} // namespace oz

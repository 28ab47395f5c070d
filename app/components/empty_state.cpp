#include "components/empty_state.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

// The tile that holds the icon.
class EmptyTile final : public QWidget
{
public:
    EmptyTile(KitIcon icon, const EmptyStateStyle &style) : m_icon(std::move(icon)), m_style(style)
    {
        setFixedSize(style.tileSide, style.tileSide);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor frame = m_style.tileFrame();
        painter.setPen(frame.isValid() ? QPen(frame, 1) : QPen(Qt::NoPen));
        painter.setBrush(m_style.tileFill());
        const QRectF box = frame.isValid() ? QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5) : QRectF(rect());
        painter.drawRoundedRect(box, m_style.tileRadius, m_style.tileRadius);
        const qreal side = m_style.iconSide;
        paintKitIcon(painter, m_icon, QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side), m_style.iconInk());
    }

private:
    KitIcon m_icon;
    const EmptyStateStyle &m_style;
};

QLabel *styledLabel(const QString &objectName, const QString &text, QFont (*font)(), QColor (*ink)())
{
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter);
    label->setFont(font());
    keepStyleSheet(label, [ink] { return plainTextStyle(ink()); });
    return label;
}

} // namespace

EmptyState::EmptyState(const KitIcon &icon, const QString &title, const QString &message, const EmptyStateStyle &style,
                       QWidget *parent)
    : QWidget(parent), m_title(styledLabel(QStringLiteral("emptyTitle"), title, style.titleFont, style.titleInk))
{
    setObjectName(QStringLiteral("emptyState"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(style.margin, style.margin, style.margin, style.margin);
    column->setSpacing(0);
    column->addWidget(new EmptyTile(icon, style), 0, Qt::AlignHCenter);
    column->addSpacing(style.titleGap);
    column->addWidget(m_title);
    if (message.isEmpty())
        return;
    column->addSpacing(style.messageGap);
    m_message = styledLabel(QStringLiteral("emptyMessage"), message, style.messageFont, style.messageInk);
    m_message->setWordWrap(true);
    m_message->setMaximumWidth(style.messageWidth);
    // As wide as it may be, so that the text wraps at that width, not at the narrow width a
    // wrapped label asks for.
    auto *row = new QHBoxLayout;
    row->addStretch(0);
    row->addWidget(m_message, 1);
    row->addStretch(0);
    column->addLayout(row);
}

QString EmptyState::title() const
{
    return m_title->text();
}

QString EmptyState::message() const
{
    return m_message ? m_message->text() : QString();
}

} // namespace oz

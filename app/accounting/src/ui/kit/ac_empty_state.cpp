#include "accounting/src/ui/kit/ac_empty_state.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The 44-point square that holds the icon.
class EmptyIcon final : public QWidget
{
public:
    explicit EmptyIcon(AcIcon icon) : m_icon(icon) { setFixedSize(44, 44); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AcColors::line(), 1));
        painter.setBrush(AcColors::surfaceAlt());
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        paintAcIcon(painter, m_icon, QRectF((width() - 21) / 2.0, (height() - 21) / 2.0, 21, 21), AcColors::slate400());
    }

private:
    AcIcon m_icon;
};

} // namespace

AcEmptyState::AcEmptyState(AcIcon icon, const QString &title, const QString &message, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("acEmptyState"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(0);
    column->addWidget(new EmptyIcon(icon), 0, Qt::AlignHCenter);
    column->addSpacing(12);
    QLabel *heading = acLabel(QStringLiteral("acEmptyTitle"), title, &AcText::sectionTitle);
    heading->setAlignment(Qt::AlignHCenter);
    column->addWidget(heading);
    if (!message.isEmpty()) {
        column->addSpacing(5);
        QLabel *note = acParagraph(QStringLiteral("acEmptyMessage"), message, &AcText::muted);
        note->setAlignment(Qt::AlignHCenter);
        note->setMaximumWidth(400);
        // As wide as it may be (up to 400), so the text wraps at that width, not at the
        // narrow width a wrapped label asks for.
        auto *row = new QHBoxLayout;
        row->addStretch(0);
        row->addWidget(note, 1);
        row->addStretch(0);
        column->addLayout(row);
    }
}

} // namespace oz::accounting

#include "accounting/src/ui/kit/ac_toast.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "components/soft_shadow.h"

#include <toolkit/navigation/overlay.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace oz::accounting {
namespace {

constexpr int kToastShadow = 16;
constexpr int kToastWidth = 480;
constexpr int kToastBar = 4;
constexpr int kToastIcon = 17;
constexpr int kToastPaddingX = 14;
constexpr int kToastPaddingY = 12;
constexpr int kToastRadius = 8;

QPointer<AcToast> &shownSlot()
{
    static QPointer<AcToast> shown;
    return shown;
}

} // namespace

AcToast::AcToast(const QString &message, bool error, QWidget *parent)
    : QWidget(parent), m_error(error),
      m_message(acParagraph(QStringLiteral("acToastMessage"), message, [] { return AcTextStyle{acFont(13), acWhite()}; }))
{
    setObjectName(QStringLiteral("acToast"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kToastShadow + kToastBar + kToastPaddingX + kToastIcon + 10, kToastShadow + kToastPaddingY,
                            kToastShadow + kToastPaddingX, kToastShadow + kToastPaddingY);
    row->addWidget(m_message);
    m_life.setSingleShot(true);
    connect(&m_life, &tk::Timer::timeout, this, [this] {
        if (auto *overlay = dynamic_cast<tk::Overlay *>(parentWidget()))
            overlay->remove(this);
        else
            deleteLater();
    });
    m_life.start(error ? kAcToastError : kAcToastSuccess);
}

QString AcToast::message() const
{
    return m_message->text();
}

QSize AcToast::sizeHint() const
{
    const int width = kToastWidth + 2 * kToastShadow;
    return {width, heightForWidth(width)};
}

int AcToast::heightForWidth(int width) const
{
    const QMargins margins = layout()->contentsMargins();
    const int text = m_message->heightForWidth(width - margins.left() - margins.right());
    return margins.top() + std::max(text, kToastIcon) + margins.bottom();
}

void AcToast::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kToastShadow, kToastShadow, -kToastShadow, -kToastShadow);
    paintSoftShadow(painter, card, kToastRadius, SoftShadow{QColor::fromRgba(0x40000000), {0, 4}, 14, 0});
    QPainterPath shape;
    shape.addRoundedRect(card, kToastRadius, kToastRadius);
    painter.fillPath(shape, AcColors::sidebar());
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(QRectF(card.left(), card.top(), kToastBar, card.height()), m_error ? AcColors::red() : AcColors::green());
    painter.restore();
    const qreal iconTop = m_message->y() + (m_message->fontMetrics().height() - kToastIcon) / 2.0;
    paintAcIcon(painter, m_error ? AcIcon::errorCircle : AcIcon::checkCircle,
                QRectF(card.left() + kToastBar + kToastPaddingX, iconTop, kToastIcon, kToastIcon),
                QColor::fromRgba(m_error ? 0xFFF2A49C : 0xFF8FD3AE));
}

void showAcToast(const QWidget *context, const QString &message, bool error)
{
    tk::Navigator *root = acRootNavigatorOf(context);
    if (!root)
        return;
    if (AcToast *shown = shownSlot()) {
        if (auto *overlay = dynamic_cast<tk::Overlay *>(shown->parentWidget()))
            overlay->remove(shown);
        else
            delete shown;
    }
    auto *toast = new AcToast(message, error);
    root->overlay()->insert(toast, tk::placement::aligned(Qt::AlignBottom | Qt::AlignHCenter, QMargins(0, 0, 0, 8)));
    shownSlot() = toast;
}

AcToast *shownAcToast()
{
    AcToast *shown = shownSlot();
    return shown && shown->isVisible() ? shown : nullptr;
}

} // namespace oz::accounting

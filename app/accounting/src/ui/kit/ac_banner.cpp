/*
 * Shows a message on a toned background, with the message and the optional action as real child
 * widgets in a row, while the background, edge rule and icon are painted beneath them. The
 * layout's left margin and the painted icon depend on the same constants and have to change
 * together.
 */
#include "accounting/src/ui/kit/ac_banner.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace oz::accounting {
namespace {

constexpr int kBannerIcon = 16;
constexpr int kBannerRule = 3;
constexpr int kBannerPaddingX = 12;
constexpr int kBannerPaddingY = 9;

// Neutral and info share the info icon, which also serves a value outside the enumerators.
AcIcon bannerIcon(AcTone tone)
{
    switch (tone) {
    case AcTone::negative:
        return AcIcon::errorCircle;
    case AcTone::warning:
        return AcIcon::warning;
    case AcTone::positive:
        return AcIcon::checkCircle;
    case AcTone::neutral:
    case AcTone::info:
        break;
    }
    return AcIcon::info;
}

} // namespace

AcBanner::AcBanner(const QString &message, AcTone tone, QWidget *action, QWidget *parent)
    : QWidget(parent), m_tone(tone), m_message(acParagraph(QStringLiteral("acBannerMessage"), message, [] {
          return AcTextStyle{type::ac::body(), AcColors::ink2()};
      }))
{
    setObjectName(QStringLiteral("acBanner"));
    auto *row = new QHBoxLayout(this);
    // The left margin, 12 + 16 + 9 = 37, keeps the message clear of the icon, which is painted and
    // so takes no room in the layout by itself.
    row->setContentsMargins(kBannerPaddingX + kBannerIcon + 9, kBannerPaddingY, kBannerPaddingX, kBannerPaddingY);
    row->setSpacing(space::k10);
    // The stretch of 1 gives spare width to the message; the action keeps its own width.
    row->addWidget(m_message, 1, Qt::AlignTop);
    if (action)
        row->addWidget(action, 0, Qt::AlignTop);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

void AcBanner::setMessage(const QString &message)
{
    m_message->setText(message);
}

QString AcBanner::message() const
{
    return m_message->text();
}

void AcBanner::paintEvent(QPaintEvent *)
{
    const AcToneColors colors = AcToneColors::of(m_tone);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(frame, colors.background);
    painter.save();
    // The rule is a plain rectangle, so it is clipped to the rounded frame to keep its corners
    // from sticking out. The restore lifts the clip before the icon is painted.
    painter.setClipPath(frame);
    painter.fillRect(QRect(0, 0, kBannerRule, height()), colors.dot);
    painter.restore();
    // The icon sits on the message's first line.
    const qreal lineTop = m_message->y() + (m_message->fontMetrics().height() - kBannerIcon) / 2.0;
    paintAcIcon(painter, bannerIcon(m_tone), QRectF(kBannerPaddingX, lineTop, kBannerIcon, kBannerIcon), colors.color);
}

} // namespace oz::accounting

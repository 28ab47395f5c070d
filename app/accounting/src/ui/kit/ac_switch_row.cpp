/*
 * Shows a setting's texts beside a hand-painted switch. A tap on the switch only reports the
 * opposite of the value it holds; the drawing changes when the owner answers with
 * AcSwitchRow::setValue, which passes the value on to the switch. An owner that refuses a change
 * therefore just leaves the value alone.
 */
#include "accounting/src/ui/kit/ac_switch_row.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace oz::accounting {
namespace {

// The switch's drawing at its normal size; the row draws it at 80 %.
constexpr qreal kScale = 0.8;
constexpr qreal kTrackWidth = 40;
constexpr qreal kTrackHeight = 24;
constexpr qreal kThumbInset = 3;

} // namespace

class AcSwitch final : public AcTapTarget
{
public:
    // The callback given to the base reads m_value and m_onChanged when it runs, not when it is
    // made, because both members are initialised after the base.
    AcSwitch(bool value, std::function<void(bool)> onChanged)
        : AcTapTarget([this] { m_onChanged(!m_value); }), m_value(value), m_onChanged(std::move(onChanged))
    {
        setObjectName(QStringLiteral("acSwitch"));
        repaintOnHover();
        // The scaled track is 32 by 19.2, rounded up to 32 by 20; the 2 more leave room for the
        // focus ring, half of which lies outside the track.
        setFixedSize(int(std::ceil(kTrackWidth * kScale)) + 2, int(std::ceil(kTrackHeight * kScale)) + 2);
    }

    // Does not call m_onChanged, so an owner can set the value from inside that callback without a
    // loop.
    void setValue(bool value)
    {
        m_value = value;
        setAccessibleName(value ? QStringLiteral("On") : QStringLiteral("Off"));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // With the origin in the middle, the scaling keeps the track centred and its coordinates
        // run evenly either side of 0.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.scale(kScale, kScale);
        const QRectF track(-kTrackWidth / 2, -kTrackHeight / 2, kTrackWidth, kTrackHeight);
        painter.setPen(hasFocus() ? QPen(AcColors::blue(), 1.5) : Qt::NoPen);
        painter.setBrush(m_value ? AcColors::blue() : AcColors::lineStrong());
        painter.drawRoundedRect(track, kTrackHeight / 2, kTrackHeight / 2);
        const qreal thumb = kTrackHeight - 2 * kThumbInset;
        // The thumb is 18 wide and the track runs from -20 to 20, so the thumb spans -1 to 17 when
        // on and -17 to 1 when off.
        const qreal left = m_value ? track.right() - kThumbInset - thumb : track.left() + kThumbInset;
        painter.setPen(Qt::NoPen);
        painter.setBrush(underMouse() ? AcColors::slate50() : QColor(Qt::white));
        painter.drawEllipse(QRectF(left, -thumb / 2, thumb, thumb));
    }

private:
    bool m_value;
    std::function<void(bool)> m_onChanged;
};

AcSwitchRow::AcSwitchRow(const QString &title, const QString &description, bool value, std::function<void(bool)> onChanged,
                         QWidget *parent)
    : QWidget(parent), m_switch(new AcSwitch(value, std::move(onChanged)))
{
    setObjectName(QStringLiteral("acSwitchRow"));
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(space::k2);
    QLabel *heading = acParagraph(QStringLiteral("acSwitchTitle"), title, [] { return AcTextStyle{type::ac::button(), AcColors::ink2()}; });
    texts->addWidget(heading);
    if (!description.isEmpty())
        texts->addWidget(acParagraph(QStringLiteral("acSwitchDescription"), description, &AcText::muted));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    row->addLayout(texts, 1);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    // The switch's constructor stores the value but sets no accessible name; this call gives it
    // one from the start.
    m_switch->setValue(value);
    // Focus given to the row goes to the switch.
    setFocusProxy(m_switch);
}

void AcSwitchRow::setValue(bool value)
{
    m_switch->setValue(value);
}

} // namespace oz::accounting

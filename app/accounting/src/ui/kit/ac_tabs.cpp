/*
 * Paints the segmented tabs by position: a track of fixed size holding painted segments, inside a
 * sideways scroll area. A tap runs from AcTapTarget through the segment's lambda to onTapped with
 * that segment's index, and changes nothing here. The raised segment moves when the owner calls
 * setSelectedIndex, which tells each segment whether it is the chosen one. AcPhoneWatch drives
 * arrange, which sets the scroll bar policy, the minimum width and the height for a phone or a
 * desktop.
 */
#include "accounting/src/ui/kit/ac_tabs.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/accounting_tokens.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/form_kit/colour_transition.h"
#include "components/soft_shadow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <chrono>

namespace oz::accounting {
namespace {

constexpr int kTabTrackHeight = 34;
constexpr int kTabTrackInset = 3;
constexpr int kTrackRadius = 8;
constexpr int kSegmentRadius = 6;
constexpr int kSegmentPadding = 12;

// One tab of the track: raised while selected, its label's colour following the pointer.
class Segment final : public AcTapTarget
{
public:
    // The hover repaint is needed because the label's colour depends on underMouse(). The size is
    // fixed once from the label, so a change of selection, which alters the font weight, does not
    // shift the neighbours.
    Segment(QString label, std::function<void()> onTap, QWidget *parent)
        : AcTapTarget(std::move(onTap), parent), m_label(std::move(label)), m_fill(this, std::chrono::milliseconds(120))
    {
        setObjectName(QStringLiteral("acTabSegment"));
        setAccessibleName(m_label);
        repaintOnHover();
        setFixedSize(acTextWidth(type::ac::groupTitle(), m_label) + 2 * kSegmentPadding,
                     kTabTrackHeight - 2 * kTabTrackInset);
    }

    void setSelected(bool selected)
    {
        m_selected = selected;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The fill colour goes through m_fill at each paint, so what is drawn may still be on its
        // way to the target. A segment just deselected can therefore still have a visible fill,
        // drawn without the shadow.
        const QColor fill = m_fill.follow(m_selected ? AcColors::pick(colours::ac::kSelectedSegment) : QColor(Qt::transparent));
        if (fill.alpha() > 0) {
            if (m_selected)
                paintSoftShadow(painter, QRectF(rect()), kSegmentRadius, SoftShadow{QColor::fromRgba(0x140F172A), {0, 1}, 3, 0});
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(QRectF(rect()), kSegmentRadius, kSegmentRadius);
        }
        painter.setFont(acFont(12.5, m_selected ? 600 : 500));
        painter.setPen(m_selected ? AcColors::ink() : underMouse() ? AcColors::ink3() : AcColors::slate500());
        painter.drawText(rect(), Qt::AlignCenter, m_label);
    }

private:
    QString m_label;
    ColourTransition m_fill;
    bool m_selected = false;
};

class Track final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::slate100());
        painter.drawRoundedRect(QRectF(rect()), kTrackRadius, kTrackRadius);
    }
};

} // namespace

AcTabsBase::AcTabsBase(const std::vector<QString> &labels, std::function<void(int)> onTapped, QWidget *parent)
    : QWidget(parent), m_track(new Track)
{
    setObjectName(QStringLiteral("acTabs"));
    auto *segments = new QHBoxLayout(m_track);
    segments->setContentsMargins(kTabTrackInset, kTabTrackInset, kTabTrackInset, kTabTrackInset);
    segments->setSpacing(0);
    for (std::size_t index = 0; index < labels.size(); ++index) {
        // The index is captured by value, so each segment keeps its own position after the loop
        // has moved on.
        auto *segment = new Segment(labels[index], [onTapped, index] { onTapped(int(index)); }, m_track);
        segments->addWidget(segment);
        m_segments.push_back(segment);
    }
    // The height comes to 34: segments of 34 - 2 * 3 = 28, plus an inset of 3 above and below.
    m_track->setFixedSize(segments->sizeHint());
    m_scroll = acSidewaysScroll(m_track, "acTabsScroll");
    // The scroll area must leave the track at its own size; stretching or squeezing it would
    // defeat the scrolling.
    m_scroll->setWidgetResizable(false);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_scroll);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Made after m_track and m_scroll are set, since arrange uses both.
    m_phone = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
}

void AcTabsBase::arrange(bool phone)
{
    // A desktop track is as wide as its segments; a phone's may be narrower and scroll.
    m_scroll->setHorizontalScrollBarPolicy(phone ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // A phone keeps room for the bar even while the track fits, so the height does not jump when
    // the bar appears. With a bar 10 high the widget is 44 high.
    const int barRoom = phone ? m_scroll->horizontalScrollBar()->sizeHint().height() : 0;
    setMinimumWidth(phone ? 0 : m_track->width());
    setFixedHeight(kTabTrackHeight + barRoom);
    // sizeHint() reads height(), which has just changed, so the parent layout has to ask again.
    updateGeometry();
}

QSize AcTabsBase::sizeHint() const
{
    return {m_track->width(), height()};
}

// Without an index no segment is raised, and an index outside the list has the same effect. The
// cast holds because the constructor puts nothing but Segments in m_segments.
void AcTabsBase::setSelectedIndex(std::optional<int> index)
{
    m_selected = index;
    for (std::size_t each = 0; each < m_segments.size(); ++each)
        static_cast<Segment *>(m_segments[each])->setSelected(index && *index == int(each));
}

} // namespace oz::accounting

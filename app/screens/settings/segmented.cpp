/*
 * Draws a choice of one among several options and turns a click into a request for that option's
 * value. The widget does not move its own selection: a click only calls the callback, and the
 * raised segment changes when the owner answers with setCurrent. Painting and hit testing both
 * take their geometry from segmentRect, so what is drawn is what reacts.
 */
#include "screens/settings/segmented.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace oz::settings {
namespace {

constexpr int kTrackHeight = 34;
constexpr int kSegmentIcon = 14;

} // namespace

Segmented::Segmented(std::optional<QString> current, std::vector<Option> options, std::function<void(const QString &)> onChanged,
                     ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_current(std::move(current)), m_options(std::move(options)), m_onChanged(std::move(onChanged)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("segmented"));
    // sizeHint measures the labels with the widget's own font, so it has to be set here although
    // painting picks its font per segment.
    setFont(type::buttonSmall());
    setFixedHeight(kTrackHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Does not call the callback, so an owner can set the value from inside it without a loop. A value
// that matches no option raises no segment, yet clicks still work; only an empty optional stops
// them.
void Segmented::setCurrent(std::optional<QString> current)
{
    m_current = std::move(current);
    update();
}

QSize Segmented::sizeHint() const
{
    // All segments share the width of the widest label, and icon room is counted even for options
    // without an icon.
    int widest = 0;
    for (const Option &option : m_options)
        widest = std::max(widest, fontMetrics().horizontalAdvance(option.label) + kSegmentIcon + 3 * space::k8);
    return {widest * int(m_options.size()) + 2 * space::k2, kTrackHeight};
}

QRect Segmented::segmentRect(int index) const
{
    if (m_options.empty())
        return {};
    const int inner = width() - 2 * space::k2;
    // Both edges are computed from the whole width, so rounding leaves no gap or overlap: an inner
    // width of 100 with three options gives edges 0, 33, 66 and 100, hence widths of 33, 33 and
    // 34.
    const int left = space::k2 + inner * index / int(m_options.size());
    const int right = space::k2 + inner * (index + 1) / int(m_options.size());
    return {left, space::k2, right - left, height() - 2 * space::k2};
}

void Segmented::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_current || event->button() != Qt::LeftButton || !m_onChanged)
        return;
    for (int i = 0; i < int(m_options.size()); ++i)
        if (segmentRect(i).contains(event->position().toPoint())) {
            // A click on the segment that is already current is reported too; the callback has to
            // cope with an unchanged value.
            m_onChanged(m_options[size_t(i)].value);
            return;
        }
}

void Segmented::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
    for (int i = 0; i < int(m_options.size()); ++i) {
        const Option &option = m_options[size_t(i)];
        // An empty optional equals no string, so without a current value nothing is raised.
        const bool raised = m_current == option.value;
        const QRect segment = segmentRect(i);
        if (raised) {
            painter.setPen(QPen(m_theme(colours::kBorder), 1));
            painter.setBrush(m_theme(colours::kSurface));
            painter.drawRoundedRect(QRectF(segment).adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
        }
        QFont font = type::buttonSmall();
        font.setWeight(raised ? QFont::Bold : QFont::Medium);
        // Measured with the segment's own weight, since a bold label is wider and would otherwise
        // sit off centre.
        const QFontMetrics metrics(font);
        const int textWidth = metrics.horizontalAdvance(option.label);
        const int iconRoom = option.icon ? kSegmentIcon + space::k6 : 0;
        // Icon and label are centred as one block: a label 40 wide with 20 of icon room starts 30
        // left of the centre, and the label itself 10 left of it.
        int x = segment.center().x() - (textWidth + iconRoom) / 2;
        if (option.icon) {
            paintLineDrawing(painter, option.icon, QRectF(x, segment.center().y() - kSegmentIcon / 2.0, kSegmentIcon, kSegmentIcon),
                             m_theme(raised ? colours::kPrimary : colours::kInkMuted));
            x += iconRoom;
        }
        painter.setFont(font);
        painter.setPen(m_theme(raised ? colours::kInk : colours::kInkMuted));
        painter.drawText(QRect(x, segment.top(), textWidth + 1, segment.height()), Qt::AlignVCenter | Qt::AlignLeft, option.label);
    }
}

} // namespace oz::settings

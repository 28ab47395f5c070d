/*
 * Builds a directory's header once, in the constructor, from a set of params, as either the narrow
 * row or the wide one. Nothing here updates a header afterwards: other params mean another header.
 * Taps leave through callbacks copied into the buttons' handlers, and an empty callback makes the
 * tap do nothing. A toggle draws the selection it was made with, so a changed mode shows only in a
 * new header.
 */
#include "screens/people/directory_header.h"

#include "screens/people/directory_chip.h"
#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"
#include "screens/people/primary_button.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::people {
namespace {

constexpr int kHeaderTile = 32;
constexpr int kToggleHeight = 30;
constexpr int kToggleIcon = 16;

// The selected tab is heavier, so the same label takes a different width in each state; sizeHint()
// allows for that.
QFont toggleFont(const QFont &base, bool selected)
{
    QFont font = base;
    font.setPixelSize(13);
    font.setWeight(selected ? QFont::DemiBold : QFont::Medium);
    return font;
}

// The header's icon on a pale blue tile.
class HeaderTile final : public QWidget
{
public:
    HeaderTile(AppIcon icon, ScreenTheme theme) : m_icon(icon), m_theme(std::move(theme)) { setFixedSize(kHeaderTile, kHeaderTile); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(t.blue50());
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
        // The 7 pixel inset on each side leaves the icon 32 - 14 = 18 pixels square.
        paintAppIcon(painter, m_icon, QRectF(rect()).adjusted(7, 7, -7, -7), t.blue());
    }

private:
    AppIcon m_icon;
    ScreenTheme m_theme;
};

// The label comes back without a parent; the layout it is added to gives it one, and with that an
// owner. The colour goes in through the palette's WindowText role, which a label draws its text
// with.
QLabel *headerText(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// `glyph` is kept as a pointer and not copied, so the markup must outlive the tab; the constants
// in directoryIcons do. `selected` is fixed here, and a click only reports through `onTap`.
ToggleTab::ToggleTab(const char *glyph, const QString &label, bool selected, std::function<void()> onTap, ScreenTheme theme,
                     QWidget *parent)
    : QAbstractButton(parent)
    , m_glyph(glyph)
    , m_selected(selected)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("toggleTab"));
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    // The Tab key reaches the toggle, while a click leaves keyboard focus where it was.
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
}

QSize ToggleTab::sizeHint() const
{
    // Measured in the selected weight whatever the state, so both states ask for the same width
    // and the row does not shift between them. A label 30 pixels wide gives 10 + 16 + 6 + 30 + 10
    // = 72.
    return {10 + kToggleIcon + 6 + QFontMetrics(toggleFont(font(), true)).horizontalAdvance(text()) + 10, kToggleHeight};
}

void ToggleTab::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Selection outranks hover: a selected tab keeps its darker fill under the pointer.
    if (m_selected || m_hover.isOn()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_selected ? t.slate100() : t.slate50());
        painter.drawRoundedRect(QRectF(rect()), 7, 7);
    }
    if (hasFocus()) {
        painter.setPen(QPen(t.blue(), 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by 1 because the 1.5 pen reaches 0.75 to either side of its path and would be cut
        // off at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
    // At the hinted height of 30 the icon sits (30 - 16) / 2 = 7 pixels from the top.
    paintLineDrawing(painter, m_glyph, QRectF(10, (height() - kToggleIcon) / 2.0, kToggleIcon, kToggleIcon),
                     m_selected ? t.blue() : t.slate500());
    painter.setFont(toggleFont(font(), m_selected));
    painter.setPen(m_selected ? t.ink() : t.slate600());
    painter.drawText(rect().adjusted(10 + kToggleIcon + 6, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
}

QString DirectoryHeader::countInWords(int total, const QString &singular)
{
    // Only exactly 1 takes the singular, so 0 reads "0 members". The plural is a bare "s", so
    // `singular` must be a word that forms its plural that way.
    return total == 1 ? QStringLiteral("1 ") + singular : QString::number(total) + QLatin1Char(' ') + singular + QLatin1Char('s');
}

DirectoryHeader::DirectoryHeader(DirectoryHeaderParams params, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("directoryHeader"));
    const T t(m_theme);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(10);
    // Holds its own copy of `actions`, since the constructor's parameter is gone by the time a
    // button is tapped.
    const auto act = [actions] {
        if (actions.act)
            actions.act();
    };
    // The narrow form returns early, so the icon, the title, the mode and `setMode` have no effect
    // in it.
    if (m_params.narrow) {
        setFixedHeight(kNarrowHeight);
        row->setContentsMargins(16, 0, 12, 0);
        row->addWidget(headerText(countInWords(m_params.total, m_params.singular), 15, QFont::DemiBold, t.ink(), "directoryCount"));
        row->addStretch(1);
        row->addWidget(primaryButton({.objectName = QStringLiteral("directoryAction"), .icon = AppIcon::Plus,
                                      .label = m_params.shortActionLabel, .onTap = act, .compact = true},
                                     m_theme));
        return;
    }
    setFixedHeight(kWideHeight);
    row->setContentsMargins(20, 0, 16, 0);
    row->addWidget(new HeaderTile(m_params.icon, m_theme));
    row->addWidget(headerText(m_params.title, 17, QFont::Bold, t.ink(), "directoryTitle"));
    // An empty directory shows its title alone rather than a pill reading 0.
    if (m_params.total > 0)
        row->addWidget(new CountPill(m_params.total, m_theme));
    row->addStretch(1);
    const auto setMode = [actions](TableViewMode mode) {
        if (actions.setMode)
            actions.setMode(mode);
    };
    // Both toggles compare against the same mode, so at most one is drawn selected. Tapping the
    // selected one still reports its mode.
    row->addWidget(new ToggleTab(directoryIcons::kList, QStringLiteral("List"), m_params.mode == TableViewMode::table,
                                 [setMode] { setMode(TableViewMode::table); }, m_theme));
    row->addWidget(new ToggleTab(directoryIcons::kGrid, QStringLiteral("Grid"), m_params.mode == TableViewMode::grid,
                                 [setMode] { setMode(TableViewMode::grid); }, m_theme));
    row->addSpacing(6);
    row->addWidget(primaryButton({.objectName = QStringLiteral("directoryAction"), .icon = AppIcon::Plus,
                                  .label = m_params.actionLabel, .onTap = act, .compact = true},
                                 m_theme));
}

void DirectoryHeader::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    // The line covers the last pixel row inside the header, y = 55 when wide, and so adds nothing
    // to the fixed height.
    painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
}

} // namespace oz::people

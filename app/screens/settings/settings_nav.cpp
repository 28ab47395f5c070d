/*
 * Paints and wires the navigation column. The constructor walks sectionTable once, adding a
 * heading whenever the group changes and a NavItem per row, and keeps the items in m_items by
 * section. A click runs the callback and leaves the highlight alone; it moves when the owner calls
 * setSelected, which visits every item. setUser rebuilds the row above the sign-out item. The
 * items paint themselves, and the column paints its background and dividing lines behind them.
 */
#include "screens/settings/settings_nav.h"

#include "components/elided_label.h"
#include "components/icon_view.h"
#include "core/theme/theme_tokens.h"
#include "screens/settings/settings_labels.h"
#include "screens/settings/user_avatar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::settings {
namespace {

constexpr int kNavItemHeight = 36;
constexpr int kNavIconSide = 18;
constexpr int kNavHeaderHeight = 56;

} // namespace

// The drawing is kept as a bare pointer, so its string must outlive the item; a string literal
// does.
NavItem::NavItem(AppIcon icon, const char *drawing, const QString &label, bool danger, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_drawing(drawing), m_danger(danger), m_theme(std::move(theme)), m_hover(this)
{
    // setText makes a shortcut out of an ampersand, so the shortcut has to be cleared after it.
    setText(label);
    // A label is shown as it stands: "&" is a character, never a shortcut mark.
    setShortcut(QKeySequence());
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kNavItemHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void NavItem::setSelected(bool selected)
{
    // The danger item ignores selection, so paintEvent need not weigh danger against selected.
    if (m_danger || selected == m_selected)
        return;
    m_selected = selected;
    update();
}

QSize NavItem::sizeHint() const
{
    return {SettingsNav::kWidth - 2 * space::k12, kNavItemHeight};
}

void NavItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool lit = m_hover.isOn() || isDown();
    QColor fill = Qt::transparent;
    // Selection wins over hover: a selected item keeps its tint under the pointer.
    if (m_selected)
        fill = m_theme(colours::kPrimarySoft);
    else if (lit)
        fill = m_theme(m_danger ? colours::kDangerSoft : colours::kSurfaceMuted);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
    QRgb ink = m_selected ? colours::kInk : colours::kInkSoft;
    QRgb iconInk = m_selected ? colours::kPrimary : colours::kInkMuted;
    if (m_danger)
        ink = iconInk = lit ? colours::kDanger : colours::kInkMuted;
    // Centred by height: (36 - 18) / 2 puts the icon 9 from the top.
    const QRectF iconRect(space::k10, (height() - kNavIconSide) / 2.0, kNavIconSide, kNavIconSide);
    if (m_drawing)
        paintLineDrawing(painter, m_drawing, iconRect, m_theme(iconInk));
    else
        paintAppIcon(painter, m_icon, iconRect, m_theme(iconInk));
    const QFont font = AppFonts::ui(13, m_selected ? 600 : 500);
    painter.setFont(font);
    painter.setPen(m_theme(ink));
    // The text gets what is left after the icon and three gaps of k10: before the icon, after it
    // and at the right edge. Longer labels are cut there.
    const QRect textRect(space::k10 + kNavIconSide + space::k10, 0, width() - (2 * space::k10 + kNavIconSide + space::k10), height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(font).elidedText(text(), Qt::ElideRight, textRect.width()));
}

// m_footer must be made before m_footerColumn, which is installed on it; the declaration order in
// the class sees to that.
SettingsNav::SettingsNav(std::function<void(Section)> onSelect, std::function<void()> onSignOut, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_footer(new QWidget)
    , m_footerColumn(new QVBoxLayout(m_footer))
    , m_signOut(new NavItem(AppIcon::SignOut, nullptr, QStringLiteral("Sign out"), true, m_theme))
{
    setObjectName(QStringLiteral("settingsNav"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("settingsNavHeader"));
    header->setFixedHeight(kNavHeaderHeight);
    auto *title = new QHBoxLayout(header);
    title->setContentsMargins(space::k20, 0, space::k20, 0);
    title->setSpacing(space::k10);
    title->addWidget(new IconView(AppIcon::Settings, kNavIconSide, colours::kInkSoft, m_theme));
    title->addWidget(leftLabel(QStringLiteral("settingsNavTitle"), QStringLiteral("Settings"), AppFonts::ui(15, 700), m_theme, colours::kInk), 1);
    column->addWidget(header);

    auto *items = new QVBoxLayout;
    items->setContentsMargins(space::k12, space::k16, space::k12, space::k12);
    items->setSpacing(space::k2);
    std::optional<SectionGroup> group;
    for (const SectionInfo &info : sectionTable()) {
        // group starts empty, so the first heading gets no gap above it. Rows of one group must
        // stand together in the table, or their heading would appear twice.
        if (group != info.group) {
            if (group)
                items->addSpacing(space::k16);
            group = info.group;
            QFont font = type::badge();
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
            QLabel *label = leftLabel(QStringLiteral("navGroup"), groupLabel(info.group).toUpper(), font, m_theme, colours::kInkFaint);
            label->setContentsMargins(space::k10, 0, 0, space::k6);
            items->addWidget(label);
        }
        auto *item = new NavItem(info.icon, info.drawing, info.label, false, m_theme);
        item->setObjectName(QStringLiteral("navItem"));
        connect(item, &QAbstractButton::clicked, this, [onSelect, section = info.value] {
            if (onSelect)
                onSelect(section);
        });
        // item() looks sections up here with at(), which throws for one the table lacks.
        m_items.emplace(info.value, item);
        items->addWidget(item);
    }
    column->addLayout(items);
    column->addStretch();

    m_footer->setObjectName(QStringLiteral("settingsNavFooter"));
    m_footerColumn->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    m_footerColumn->setSpacing(space::k8);
    m_signOut->setObjectName(QStringLiteral("navSignOut"));
    connect(m_signOut, &QAbstractButton::clicked, this, [onSignOut = std::move(onSignOut)] {
        if (onSignOut)
            onSignOut();
    });
    m_footerColumn->addWidget(m_signOut);
    column->addWidget(m_footer);
}

void SettingsNav::setSelected(Section section)
{
    for (const auto &[value, item] : m_items)
        item->setSelected(value == section);
}

void SettingsNav::setUser(const std::optional<User> &user)
{
    // The old row goes even when the new user is the same. Deleting it also takes it out of the
    // layout, and the pointer is cleared because the early return would otherwise leave it
    // dangling for the next call.
    delete m_userRow;
    m_userRow = nullptr;
    if (!user)
        return;
    m_userRow = new QWidget;
    m_userRow->setObjectName(QStringLiteral("navUser"));
    auto *row = new QHBoxLayout(m_userRow);
    row->setContentsMargins(space::k6, 0, space::k6, 0);
    row->setSpacing(space::k10);
    row->addWidget(new UserAvatar(user->name, 32, m_theme));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(0);
    lines->addWidget(elidedLine(QStringLiteral("navUserName"), user->name, AppFonts::ui(13, 600), m_theme, colours::kInk));
    lines->addWidget(elidedLine(QStringLiteral("navUserEmail"), user->email, type::caption(), m_theme, colours::kInkMuted));
    row->addLayout(lines, 1);
    // Index 0 puts the row above the sign-out item.
    m_footerColumn->insertWidget(0, m_userRow);
}

void SettingsNav::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(width() - 1, 0, 1, height()), m_theme(colours::kBorder));
    // The two horizontal lines stop one pixel short of the right edge, which the vertical line
    // holds. The header's line is its last row, y = 55 of 56.
    painter.fillRect(QRect(0, kNavHeaderHeight - 1, width() - 1, 1), m_theme(colours::kBorder));
    painter.fillRect(QRect(0, m_footer->y(), width() - 1, 1), m_theme(colours::kBorder));
}

} // namespace oz::settings

/*
 * Turns the flat list of sections into headed, coloured groups of tappable rows.
 * phoneSectionGroups() collects the sections by group name, and PhoneSectionGroup builds a heading
 * and one row for each section of its group. The group's name ties these steps together: it is the
 * key for collecting, the heading's text and the key for the colour. Taps go up through onOpen,
 * while counters come down through setBadges() and are painted by the rows themselves.
 */
#include "accounting/src/ui/shell/phone_section_group.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_section_icon.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/haptics.h"
#include "core/theme/accounting_tokens.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kHubRowHeight = 56;
constexpr int kHubRowSide = 16;
constexpr int kHubDiscRadius = 18;
constexpr int kHubIcon = 20;
constexpr int kHubLabelGap = 14;
constexpr int kHubBadgeHeight = 20;
constexpr int kHubBadgePadding = 7;

} // namespace

class PhoneSectionRow final : public AcTapTarget
{
public:
    PhoneSectionRow(AcSection section, QString group, std::function<void()> onTap)
        : AcTapTarget(std::move(onTap)), m_section(section), m_group(std::move(group))
    {
        setObjectName(QStringLiteral("acPhoneSectionRow"));
        // The label is painted and not a child widget, so this name is what assistive tools have
        // to read.
        setAccessibleName(sectionLabel(section));
        setFixedHeight(kHubRowHeight);
        repaintOnHover();
    }

    [[nodiscard]] AcSection section() const { return m_section; }
    [[nodiscard]] const std::optional<QString> &badge() const { return m_badge; }
    void setBadge(std::optional<QString> badge)
    {
        // setBadges() reaches every row on each refresh, so this check spares a repaint where the
        // counter is unchanged.
        if (badge == m_badge)
            return;
        m_badge = std::move(badge);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Read at paint time, so the tint depends on the hover repaint that the constructor asks
        // for.
        if (underMouse())
            painter.fillRect(rect(), AcColors::slate100());
        const QPointF centre(kHubRowSide + kHubDiscRadius, height() / 2.0);
        // Read as it paints, so the colour follows the light and dark palettes.
        const QColor color = phoneGroupColor(m_group);
        QColor disc = color;
        disc.setAlphaF(0.12f);
        // The disc has no outline. The texts below need a pen, so each sets its own before
        // drawing.
        painter.setPen(Qt::NoPen);
        painter.setBrush(disc);
        painter.drawEllipse(centre, kHubDiscRadius, kHubDiscRadius);
        paintAcIcon(painter, sectionIcon(m_section), QRectF(centre.x() - kHubIcon / 2.0, centre.y() - kHubIcon / 2.0, kHubIcon, kHubIcon),
                    color);
        int right = width() - kHubRowSide;
        if (m_badge) {
            const QFont font = acFont(12, 700);
            // The pill is never narrower than it is high: a text 5 wide would need 5 + 14 = 19 and
            // gets 20, which makes a circle, while one 16 wide gets 30.
            const int badgeWidth = std::max(kHubBadgeHeight, acTextWidth(font, *m_badge) + 2 * kHubBadgePadding);
            const QRectF pill(right - badgeWidth, (height() - kHubBadgeHeight) / 2.0, badgeWidth, kHubBadgeHeight);
            painter.setBrush(AcColors::red());
            painter.drawRoundedRect(pill, kHubBadgeHeight / 2.0, kHubBadgeHeight / 2.0);
            painter.setFont(font);
            painter.setPen(QColor(Qt::white));
            painter.drawText(pill, Qt::AlignCenter, *m_badge);
            // Moves the label's limit so that a long name is cut before the pill. In a row 360
            // wide the limit is 344, and a pill of 30 brings it to 344 - 30 - 14 = 300; the label
            // starts at 66 and has 234 left.
            right -= badgeWidth + kHubLabelGap;
        }
        const int left = kHubRowSide + 2 * kHubDiscRadius + kHubLabelGap;
        const QFont font = acFont(15, 500);
        painter.setFont(font);
        painter.setPen(AcColors::ink());
        painter.drawText(QRect(left, 0, right - left, height()), Qt::AlignLeft | Qt::AlignVCenter,
                         acElided(font, sectionLabel(m_section), right - left));
    }

private:
    AcSection m_section;
    QString m_group;
    std::optional<QString> m_badge;
};

// Compares the exact text of the group, so a group renamed in sectionGroup() without a change here
// falls through to the slate colour. The two colours written as numbers stay the same in the light
// and dark palettes.
QColor phoneGroupColor(const QString &group)
{
    if (group == QLatin1String("Home"))
        return AcColors::blue();
    if (group == QLatin1String("Sales & purchasing"))
        return AcColors::green();
    if (group == QLatin1String("Cash management"))
        return QColor(0x0E, 0x8A, 0x8A);
    if (group == QLatin1String("Inventory & projects"))
        return AcColors::amber();
    if (group == QLatin1String("General ledger"))
        return AcColors::purple();
    if (group == QLatin1String("Reports & compliance"))
        return QColor(0xB4, 0x43, 0x6C);
    return AcColors::slate500();
}

std::vector<PhoneSectionGroupValue> phoneSectionGroups()
{
    std::vector<PhoneSectionGroupValue> groups;
    for (const AcSection section : kAcSections) {
        const QString name = sectionGroup(section);
        // Searches the groups found so far, so they keep the order in which they first appear and
        // a group's sections need not be adjacent. Sections of groups A, B, A give A with two
        // sections, then B with one.
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const PhoneSectionGroupValue &each) { return each.name == name; });
        if (group == groups.end())
            groups.push_back({name, {section}});
        else
            group->sections.push_back(section);
    }
    return groups;
}

PhoneSectionGroup::PhoneSectionGroup(PhoneSectionGroupValue group, std::function<void(AcSection)> onOpen, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("acPhoneSectionGroup"));
    setAccessibleName(group.name);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    QLabel *heading = acLabel(QStringLiteral("acPhoneGroupHeading"), group.name, [] { return AcTextStyle{type::ac::button(), AcColors::blue()}; });
    heading->setContentsMargins(kHubRowSide, 16, kHubRowSide, 4);
    column->addWidget(heading);
    for (const AcSection section : group.sections) {
        // The row outlives this constructor, so its callback holds copies of onOpen and the
        // section. onOpen is called without a check and must not be empty.
        auto *row = new PhoneSectionRow(section, group.name, [onOpen, section] {
            Haptics::selectionClick();
            onOpen(section);
        });
        // These pointers do not own the rows; the layout makes the rows children of this widget,
        // which deletes them.
        m_rows.push_back(row);
        column->addWidget(row);
    }
}

// Calls badgeOf once for each row before it returns and does not keep it. A result without a value
// removes the row's pill.
void PhoneSectionGroup::setBadges(const std::function<std::optional<QString>(AcSection)> &badgeOf)
{
    for (PhoneSectionRow *row : m_rows)
        row->setBadge(badgeOf(row->section()));
}

} // namespace oz::accounting

/*
 * Builds the phone layout's start page once and afterwards refreshes just the parts that depend on
 * live data. The constructor stacks the bar, the heading, the scan button and the section groups
 * in one scrolling column, then watches three providers. Their callbacks lead to renderSettings(),
 * for the company and the chips, and to renderBadges(), for the counters. The watches come last
 * because these callbacks use the label, the layout and the groups made before them. Taps leave
 * the page through m_actions or through calls that are given m_ref.
 */
#include "accounting/src/ui/shell/phone_hub.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_phone_buttons.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/go_to_section.h"
#include "accounting/src/ui/shell/bar_texts.h"
#include "accounting/src/ui/shell/create_groups.h"
#include "accounting/src/ui/shell/create_sheet.h"
#include "accounting/src/ui/shell/phone_section_group.h"
#include "accounting/src/ui/shell/section_badge.h"
#include "components/slim_scroll_area.h"
#include "components/wrap_row.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <optional>

namespace oz::accounting {
namespace {

constexpr int kHubSide = 16;
constexpr int kHubChipHeight = 24;

// A fact of the books under the title, with an optional icon.
class HubChip final : public QWidget
{
public:
    HubChip(QString text, std::optional<AcIcon> icon) : m_text(std::move(text)), m_icon(icon)
    {
        setObjectName(QStringLiteral("acPhoneChip"));
        setAccessibleName(m_text);
        // The size is fixed from the text given here, so a chip is never updated; renderSettings()
        // makes new ones when a text changes.
        setFixedSize(sizeHint());
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // The 20 is a padding of 10 on each side and the 16 is the 12 wide icon with a gap of 4. A
        // text 40 wide with an icon makes a chip of 76, with the text starting at 26 in
        // paintEvent(), so the two methods must change together.
        return {acTextWidth(acFont(12, 500), m_text) + 20 + (m_icon ? 16 : 0), kHubChipHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AcColors::line(), 1));
        painter.setBrush(AcColors::surface());
        // The half-pixel inset centres the one-pixel outline on the pixels and keeps it from being
        // cut off at the widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), height() / 2.0, height() / 2.0);
        int left = 10;
        if (m_icon) {
            paintAcIcon(painter, *m_icon, QRectF(left, (height() - 12) / 2.0, 12, 12), AcColors::slate500());
            left += 16;
        }
        painter.setFont(acFont(12, 500));
        painter.setPen(AcColors::slate600());
        painter.drawText(rect().adjusted(left, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_text);
    }

private:
    QString m_text;
    std::optional<AcIcon> m_icon;
};

} // namespace

// The company label and the facts layout start without a parent; they join the widget tree when
// they are added to the layouts of `content` further down.
PhoneHub::PhoneHub(tk::Ref ref, PhoneHubActions actions, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_actions(std::move(actions)),
      m_company(new AcClampedLabel({}, [] { return AcTextStyle{acFont(15), AcColors::ink2()}; }, 1)), m_facts(new QVBoxLayout)
{
    setObjectName(QStringLiteral("acPhoneHub"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, space::k24);
    column->setSpacing(0);
    column->addWidget(bar());

    auto *heading = new QVBoxLayout;
    heading->setContentsMargins(kHubSide, space::k4, kHubSide, space::k12);
    heading->setSpacing(space::k6);
    heading->addWidget(acLabel(QStringLiteral("acPhoneTitle"), QStringLiteral("Finance"), [] { return AcTextStyle{acFont(34, 700), AcColors::ink()}; }));
    m_company->setObjectName(QStringLiteral("acPhoneCompany"));
    m_facts->setContentsMargins(0, 0, 0, 0);
    m_facts->setSpacing(space::k8);
    m_facts->addWidget(m_company);
    heading->addLayout(m_facts);
    column->addLayout(heading);

    auto *scan = new QVBoxLayout;
    scan->setContentsMargins(kHubSide, space::k4, kHubSide, space::k8);
    RoleButton *scanButton = acPhoneWideButton(QStringLiteral("Scan purchase invoice"), AcIcon::documentScanner,
                                               [this] { scanSupplierInvoice(this, m_ref); });
    scanButton->setObjectName(QStringLiteral("acPhoneScan"));
    scan->addWidget(scanButton);
    column->addLayout(scan);

    // The loop keeps the returned vector alive until it ends, so each group can be moved out of it
    // instead of copied.
    for (PhoneSectionGroupValue &group : phoneSectionGroups()) {
        auto *view = new PhoneSectionGroup(std::move(group), [this](AcSection section) { goToSection(m_ref, section); });
        m_groups.push_back(view);
        column->addWidget(view);
    }
    // Takes up the spare height on a tall screen, so the rows stay together at the top.
    column->addStretch();

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("acPhoneHubScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(scroll, ScreenTheme{.isDark = [] { return AcColors::isDark(); }});
    auto *frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);

    m_ref.watch(settingsProvider, this, [this](const tk::AsyncValue<BookSettings> &settings) { renderSettings(settings); });
    // This callback and the next ignore the value they receive and use it only as a signal;
    // renderBadges() then asks for each section's counter afresh.
    m_ref.watch(documentsProvider(true), this, [this](const auto &) { renderBadges(); });
    m_ref.watch(taxPeriodsProvider, this, [this](const auto &) { renderBadges(); });
}

// Returns the bar without a parent, and the constructor's column takes it over. The buttons look
// at m_actions when they are tapped, so an action left empty makes its button do nothing.
QWidget *PhoneHub::bar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(space::k8, space::k6, kHubSide, space::k6);
    row->setSpacing(space::k8);
    // The way back to the production workspace.
    RoleButton *back = acPhoneLink(QStringLiteral("Workspace"), AcIcon::chevronLeft, [this] {
        if (m_actions.leave)
            m_actions.leave();
    });
    back->setObjectName(QStringLiteral("acPhoneWorkspace"));
    back->setFixedSize(back->sizeHint());
    row->addWidget(back);
    row->addStretch();
    auto *search = acInlineIconButton(AcIcon::search, QStringLiteral("Search"), [this] {
        if (m_actions.search)
            m_actions.search(this);
    }, 22, 6);
    search->setObjectName(QStringLiteral("acPhoneSearch"));
    row->addWidget(search);
    auto *create = acButton(QStringLiteral("New"), ButtonRole::primary, [this] { showCreateSheet(this, m_ref); });
    create->setObjectName(QStringLiteral("acPhoneNew"));
    create->setKitIcon(acKitIcon(AcIcon::plus));
    create->setButtonSize(ButtonSize::small);
    row->addWidget(create);
    return bar;
}

void PhoneHub::renderSettings(const tk::AsyncValue<BookSettings> &settings)
{
    // A null value means there are no settings to show: the chip list stays empty and the company
    // label is hidden.
    const BookSettings *value = settings.value();
    std::vector<std::pair<QString, std::optional<AcIcon>>> chips;
    if (value) {
        chips.emplace_back(value->currencyCode, std::nullopt);
        chips.emplace_back(fiscalYearLabel(value->currentFiscalYear()), std::nullopt);
        // The lock chip exists only while a lock date is set, so setting or clearing the date
        // changes the list of texts and makes the row rebuild.
        if (value->lockDate)
            chips.emplace_back(QStringLiteral("Locked ") + formatDay(*value->lockDate), AcIcon::lock);
    }
    // Has to stay above the early return, because the chip texts do not contain the company name
    // and a change of the name alone would otherwise be missed.
    m_company->setText(value ? value->companyName : QString());
    m_company->setVisible(value && !value->companyName.isEmpty());
    std::vector<QString> texts;
    for (const auto &chip : chips)
        texts.push_back(chip.first);
    // Comparing the texts is enough, as the icon comes with the "Locked " text. A settings change
    // that alters none of them keeps the existing row.
    if (texts == m_chipTexts)
        return;
    m_chipTexts = std::move(texts);
    // Deleting the row also takes it out of the facts layout. The pointer must be cleared at once,
    // because the return below can leave without a new row and the next change would then delete
    // the old one again.
    delete m_chipRow;
    m_chipRow = nullptr;
    if (chips.empty())
        return;
    std::vector<QWidget *> views;
    for (const auto &[text, icon] : chips)
        views.push_back(new HubChip(text, icon));
    m_chipRow = new WrapRow(std::move(views), 6, Qt::AlignLeft);
    m_chipRow->setObjectName(QStringLiteral("acPhoneChips"));
    m_facts->addWidget(m_chipRow);
}

void PhoneHub::renderBadges()
{
    // Passes the lookup to each group and lets the rows decide whether they need a repaint.
    for (PhoneSectionGroup *group : m_groups)
        group->setBadges([this](AcSection section) { return acSectionBadge(m_ref, section); });
}

void PhoneHub::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AcColors::slate50());
}

} // namespace oz::accounting

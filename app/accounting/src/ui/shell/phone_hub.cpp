#include "accounting/src/ui/shell/phone_hub.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_inline_icon_button.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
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
constexpr int kHubScanHeight = 48;

// The way back to the production workspace: a back chevron and "Workspace" in the accent colour.
class HubBackButton final : public AcTapTarget
{
public:
    explicit HubBackButton(std::function<void()> onTap) : AcTapTarget(std::move(onTap))
    {
        setObjectName(QStringLiteral("acPhoneWorkspace"));
        setAccessibleName(QStringLiteral("Workspace"));
        setFixedSize(20 + acTextWidth(acFont(16), accessibleName()) + 4, 40);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintAcIcon(painter, AcIcon::chevronLeft, QRectF(0, (height() - 20) / 2.0, 20, 20), AcColors::blue());
        painter.setFont(acFont(16));
        painter.setPen(AcColors::blue());
        painter.drawText(rect().adjusted(22, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, accessibleName());
    }
};

// "Scan purchase invoice": a full-width tonal button.
class HubScanButton final : public AcTapTarget
{
public:
    explicit HubScanButton(std::function<void()> onTap) : AcTapTarget(std::move(onTap))
    {
        setObjectName(QStringLiteral("acPhoneScan"));
        setAccessibleName(QStringLiteral("Scan purchase invoice"));
        setMinimumHeight(kHubScanHeight);
        repaintOnHover();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(underMouse() ? AcColors::blue100() : AcColors::blue50());
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        const QFont font = acFont(16, 600);
        constexpr int icon = 20;
        constexpr int gap = 8;
        const int textWidth = acTextWidth(font, accessibleName());
        const int left = (width() - icon - gap - textWidth) / 2;
        paintAcIcon(painter, AcIcon::documentScanner, QRectF(left, (height() - icon) / 2.0, icon, icon), AcColors::blue());
        painter.setFont(font);
        painter.setPen(AcColors::blue());
        painter.drawText(QRect(left + icon + gap, 0, textWidth + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, accessibleName());
    }
};

// A fact of the books under the title, with an optional icon.
class HubChip final : public QWidget
{
public:
    HubChip(QString text, std::optional<AcIcon> icon) : m_text(std::move(text)), m_icon(icon)
    {
        setObjectName(QStringLiteral("acPhoneChip"));
        setAccessibleName(m_text);
        setFixedSize(sizeHint());
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        return {acTextWidth(acFont(12, 500), m_text) + 20 + (m_icon ? 16 : 0), kHubChipHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AcColors::line(), 1));
        painter.setBrush(AcColors::surface());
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

PhoneHub::PhoneHub(tk::Ref ref, PhoneHubActions actions, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_actions(std::move(actions)),
      m_company(new AcClampedLabel({}, [] { return AcTextStyle{acFont(15), AcColors::ink2()}; }, 1)), m_facts(new QVBoxLayout)
{
    setObjectName(QStringLiteral("acPhoneHub"));
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(0);
    column->addWidget(bar());

    auto *heading = new QVBoxLayout;
    heading->setContentsMargins(kHubSide, 4, kHubSide, 12);
    heading->setSpacing(space::k6);
    heading->addWidget(acLabel(QStringLiteral("acPhoneTitle"), QStringLiteral("Finance"), [] { return AcTextStyle{acFont(34, 700), AcColors::ink()}; }));
    m_company->setObjectName(QStringLiteral("acPhoneCompany"));
    m_facts->setContentsMargins(0, 0, 0, 0);
    m_facts->setSpacing(space::k8);
    m_facts->addWidget(m_company);
    heading->addLayout(m_facts);
    column->addLayout(heading);

    auto *scan = new QVBoxLayout;
    scan->setContentsMargins(kHubSide, 4, kHubSide, 8);
    scan->addWidget(new HubScanButton([this] { scanSupplierInvoice(this, m_ref); }));
    column->addLayout(scan);

    for (PhoneSectionGroupValue &group : phoneSectionGroups()) {
        auto *view = new PhoneSectionGroup(std::move(group), [this](AcSection section) { goToSection(m_ref, section); });
        m_groups.push_back(view);
        column->addWidget(view);
    }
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
    m_ref.watch(documentsProvider(true), this, [this](const auto &) { renderBadges(); });
    m_ref.watch(taxPeriodsProvider, this, [this](const auto &) { renderBadges(); });
}

QWidget *PhoneHub::bar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 6, kHubSide, 6);
    row->setSpacing(space::k8);
    row->addWidget(new HubBackButton([this] {
        if (m_actions.leave)
            m_actions.leave();
    }));
    row->addStretch();
    auto *search = new AcInlineIconButton(AcIcon::search, QStringLiteral("Search"), [this] {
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
    const BookSettings *value = settings.value();
    std::vector<std::pair<QString, std::optional<AcIcon>>> chips;
    if (value) {
        chips.emplace_back(value->currencyCode, std::nullopt);
        chips.emplace_back(fiscalYearLabel(value->currentFiscalYear()), std::nullopt);
        if (value->lockDate)
            chips.emplace_back(QStringLiteral("Locked ") + formatDay(*value->lockDate), AcIcon::lock);
    }
    m_company->setText(value ? value->companyName : QString());
    m_company->setVisible(value && !value->companyName.isEmpty());
    std::vector<QString> texts;
    for (const auto &chip : chips)
        texts.push_back(chip.first);
    if (texts == m_chipTexts)
        return;
    m_chipTexts = std::move(texts);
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
    for (PhoneSectionGroup *group : m_groups)
        group->setBadges([this](AcSection section) { return acSectionBadge(m_ref, section); });
}

QWidget *PhoneHub::rowOf(AcSection section) const
{
    for (const PhoneSectionGroup *group : m_groups) {
        if (QWidget *row = group->rowOf(section))
            return row;
    }
    return nullptr;
}

void PhoneHub::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AcColors::slate50());
}

} // namespace oz::accounting

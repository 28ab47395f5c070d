#include "components/phone_kit/mobile_tab_page.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace oz {
namespace {

// The bar's buttons are text in the accent colour on no fill, a style sheet taken once: a change
// of look sets it again.
void keepLinkInk(QPushButton *button, const ScreenTheme &theme)
{
    keepStyleSheet(button, [theme] {
        return QStringLiteral("QPushButton{color:%1;background:transparent;border:none;}").arg(theme(colours::kPrimary).name());
    });
}

} // namespace

MobileTabPage::MobileTabPage(const QString &title, std::vector<MobileBarIcon> actions, QWidget *body, ScreenTheme theme,
                             QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_title(new QLabel(title)), m_actions(new QWidget), m_back(new QWidget)
{
    setObjectName(QStringLiteral("mobileTabPage"));
    m_title->setObjectName(QStringLiteral("mobilePageTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setFont(AppFonts::ui(30, 700));
    keepStyleSheet(m_title, [this] { return QStringLiteral("color:%1;").arg(m_theme(colours::kInk).name()); });
    new QHBoxLayout(m_actions);
    m_actions->layout()->setContentsMargins(0, 0, 0, 0);
    m_back->setVisible(false);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 10, 12, 8);
    header->addWidget(m_title, 1);
    header->addWidget(m_actions);
    column->addWidget(m_back);
    column->addLayout(header);
    column->addWidget(body, 1);
    setActions(std::move(actions));
}

void MobileTabPage::setTitle(const QString &title)
{
    m_title->setText(title);
}

QString MobileTabPage::title() const
{
    return m_title->text();
}

void MobileTabPage::setActions(std::vector<MobileBarIcon> actions)
{
    for (QWidget *old : m_actions->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        delete old;
    for (MobileBarIcon &action : actions) {
        auto *button = new QPushButton(action.appleIcon);
        button->setObjectName(QStringLiteral("mobileBarAction"));
        button->setToolTip(action.tooltip);
        button->setAccessibleName(action.tooltip);
        button->setCursor(Qt::PointingHandCursor);
        button->setFixedSize(36, 36);
        button->setFont(AppFonts::ui(action.prominent ? 22 : 18, 600));
        keepLinkInk(button, m_theme);
        connect(button, &QPushButton::clicked, this, [press = std::move(action.onPressed)] {
            if (press)
                press();
        });
        m_actions->layout()->addWidget(button);
    }
}

void MobileTabPage::setBackLabel(const QString &previousPageTitle)
{
    delete m_back->layout();
    auto *row = new QHBoxLayout(m_back);
    row->setContentsMargins(8, 8, 8, 0);
    auto *back = new QPushButton(QStringLiteral("‹ ") + previousPageTitle);
    back->setObjectName(QStringLiteral("mobileBack"));
    back->setCursor(Qt::PointingHandCursor);
    back->setFont(AppFonts::ui(16, 500));
    keepLinkInk(back, m_theme);
    connect(back, &QPushButton::clicked, this, [this] {
        if (tk::Navigator *navigator = tk::Navigator::of(this))
            navigator->pop();
    });
    row->addWidget(back);
    row->addStretch();
    m_back->setVisible(true);
    m_title->setFont(type::title());
}

void MobileTabPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

QWidget *mobileListSections(const std::vector<MobileListSection> &sections, const ScreenTheme &theme)
{
    auto *host = new QWidget;
    host->setObjectName(QStringLiteral("mobileListSections"));
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(16, 4, 16, 16);
    column->setSpacing(6);
    for (const MobileListSection &section : sections) {
        if (section.title) {
            auto *caption = new QLabel(section.title->toUpper());
            caption->setObjectName(QStringLiteral("mobileSectionTitle"));
            caption->setTextFormat(Qt::PlainText);
            caption->setFont(type::label());
            keepStyleSheet(caption, [theme] {
                return QStringLiteral("color:%1;padding:10px 0 0 12px;").arg(theme(colours::phone::kSecondaryInk).name());
            });
            column->addWidget(caption);
        }
        auto *group = new QWidget;
        group->setObjectName(QStringLiteral("mobileListGroup"));
        keepStyleSheet(group, [theme] {
            return QStringLiteral("#mobileListGroup{background:%1;border-radius:10px;}").arg(theme(colours::kSurface).name());
        });
        auto *rows = new QVBoxLayout(group);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        for (const MobileListItem &item : section.items) {
            auto *button = new QPushButton;
            button->setObjectName(QStringLiteral("mobileListItem"));
            button->setProperty("itemLabel", item.label);
            button->setCursor(Qt::PointingHandCursor);
            button->setMinimumHeight(44);
            auto *line = new QHBoxLayout(button);
            line->setContentsMargins(14, 0, 14, 0);
            auto *icon = new QLabel;
            icon->setFixedWidth(24);
            auto *label = new QLabel(item.label);
            label->setTextFormat(Qt::PlainText);
            label->setFont(AppFonts::ui(16, 400));
            line->addWidget(icon);
            line->addWidget(label, 1);
            QLabel *chevron = item.chevron ? new QLabel(QStringLiteral("›")) : nullptr;
            if (chevron)
                line->addWidget(chevron);
            keepToned(button, [=, glyph = item.icon, tintGiven = item.tint, destructive = item.destructive] {
                const QColor ink = destructive ? theme(colours::kDanger) : theme(colours::kInk);
                const QColor tint = destructive ? theme(colours::kDanger) : tintGiven ? theme.tone(*tintGiven) : theme(colours::kPrimary);
                icon->setPixmap(appIcon(glyph, tint, 20).pixmap(20, 20));
                label->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(ink.name()));
                if (chevron)
                    chevron->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(theme(colours::phone::kChevron).name()));
                button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}QPushButton:hover{background:%1;}")
                                          .arg(theme(colours::phone::kGroupedPage).name()));
            });
            QObject::connect(button, &QPushButton::clicked, button, [tap = item.onTap] {
                if (tap)
                    tap();
            });
            rows->addWidget(button);
        }
        column->addWidget(group);
    }
    column->addStretch();
    return host;
}

} // namespace oz

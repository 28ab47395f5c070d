#include "screens/design_dashboard/design_topbar.h"

#include "components/app_icon.h"
#include "components/form_kit/avatar_widget.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/models/project.h"
#include "core/theme/theme_tokens.h"
#include "screens/design_dashboard/design_filter_chip.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace oz {

namespace {

// The chevron after the user's name, painted in the muted ink.
class DesignChevron final : public QWidget
{
public:
    explicit DesignChevron(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedSize(14, 14); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintAppIcon(painter, AppIcon::ChevronDown, QRectF(rect()), m_theme(colours::kInkMuted));
    }

private:
    ScreenTheme m_theme;
};

// The magnifier at the left of the search field.
class DesignSearchGlyph final : public QWidget
{
public:
    explicit DesignSearchGlyph(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
    {
        setFixedSize(14, 14);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(colours::kInkFaint), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(QRectF(1.5, 1.5, 8, 8));
        painter.drawLine(QPointF(8.6, 8.6), QPointF(12.5, 12.5));
    }

private:
    ScreenTheme m_theme;
};

} // namespace

DesignTopbar::DesignTopbar(std::optional<User> user, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_crumbRoot(plainLineLabel(QStringLiteral("designCrumbRoot"), QStringLiteral("Design Board"), AppFonts::ui(14, 700), m_theme, colours::kInk))
    , m_crumbProject(plainLineLabel(QStringLiteral("designCrumbProject"), {}, AppFonts::ui(14, 500), m_theme, colours::kInkMuted))
    , m_search(new QLineEdit)
{
    setObjectName(QStringLiteral("designTopbar"));
    setFixedHeight(kHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(20, 0, 20, 1);
    row->setSpacing(10);
    row->addWidget(m_crumbRoot);
    row->addWidget(m_crumbProject);
    row->addStretch(1);

    m_search->setObjectName(QStringLiteral("designSearch"));
    m_search->setFixedSize(kSearchSize);
    m_search->setPlaceholderText(QStringLiteral("Search tasks…"));
    m_search->setFont(AppFonts::ui(12, 400));
    m_search->setTextMargins(22, 0, 6, 0);
    m_search->setClearButtonEnabled(true);
    keepStyleSheet(m_search, [this] {
        return QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; }"
                              "QLineEdit:focus { border-color: %4; }")
            .arg(m_theme(colours::kPage).name(), m_theme(colours::kInk).name(), m_theme(colours::kBorder).name(),
                 m_theme(colours::kPrimary).name());
    });
    (new DesignSearchGlyph(m_theme, m_search))->move(9, 8);
    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { m_actions.onSearch(text); });
    row->addWidget(m_search);
    row->addSpacing(6);

    const std::array<std::pair<DesignTaskFilter, QString>, 3> chips{{{DesignTaskFilter::all, QStringLiteral("All")},
                                                                     {DesignTaskFilter::mine, QStringLiteral("Mine")},
                                                                     {DesignTaskFilter::overdue, QStringLiteral("Overdue")}}};
    for (const auto &[filter, label] : chips) {
        auto *chip = new DesignFilterChip(label, [this, filter] { m_actions.onFilter(filter); }, m_theme);
        m_chips[size_t(filter)] = chip;
        row->addWidget(chip);
    }
    if (user) {
        row->addSpacing(10);
        m_userChip = buildUserChip(*user);
        row->addWidget(m_userChip);
    }
}

QWidget *DesignTopbar::buildUserChip(const User &user)
{
    auto *chip = new QWidget;
    chip->setObjectName(QStringLiteral("designUserChip"));
    chip->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(chip, [this] {
        return QStringLiteral("#designUserChip { background: %1; border: 1px solid %2; border-radius: 16px; }")
            .arg(m_theme(colours::kSurface).name(), m_theme(colours::kBorder).name());
    });
    chip->setFixedHeight(32);
    auto *row = new QHBoxLayout(chip);
    row->setContentsMargins(4, 0, 8, 0);
    row->setSpacing(6);
    row->addWidget(new AvatarWidget(user.initials(), QColor::fromRgba(colours::kPrimary), 24));
    row->addWidget(plainLineLabel(QStringLiteral("designUserName"), user.nameShort(), AppFonts::ui(12, 600), m_theme, colours::kInk));
    row->addWidget(new DesignChevron(m_theme));
    return chip;
}

void DesignTopbar::render(const ProjectRow &selectedProject, DesignTaskFilter filter)
{
    m_crumbProject->setVisible(selectedProject != nullptr);
    m_crumbProject->setText(selectedProject ? QStringLiteral("›  ") + selectedProject->name : QString());
    for (size_t i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setSelected(DesignTaskFilter(i) == filter, m_rendered);
    m_rendered = true;
}

void DesignTopbar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz

/*
 * Keeps a growing list of spec cards under a heading with their count. The card list and the row
 * layout hold the same cards in the same order, so adding and removing change both and then call
 * refresh, which derives the numbers, the count and the button's wording from the list. The specs
 * are read from the cards' drafts only when asked for.
 */
#include "screens/tasks/create_task/print_specs_section.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/create_task/spec_card.h"
#include "screens/tasks/create_task/spec_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

PrintSpecsSection::PrintSpecsSection(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_count(new QLabel)
    , m_rows(new QVBoxLayout)
    , m_add(new RoleButton(QStringLiteral("addSpec"), QString(), ButtonRole::outlined, m_theme))
{
    setObjectName(QStringLiteral("printSpecsSection"));
    auto *caption = plainLineLabel(QStringLiteral("specsCaption"), QStringLiteral("PRINT SPECIFICATIONS"), AppFonts::ui(11, 700),
                                   m_theme, colours::kInkMuted);
    m_count->setObjectName(QStringLiteral("specsCount"));
    m_count->setFont(type::badge());
    m_count->setAlignment(Qt::AlignCenter);
    keepStyleSheet(m_count, [this] {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 1px 7px; }")
            .arg(cssColour(m_theme(colours::kSurfaceMuted)), cssColour(m_theme(colours::kInkMuted)));
    });
    auto *heading = new QHBoxLayout;
    heading->setSpacing(space::k8);
    heading->addWidget(caption);
    heading->addWidget(m_count);
    heading->addStretch(1);
    auto *line = plainParagraph(QStringLiteral("specsHint"), QStringLiteral("Optional – each size to print and how many pieces."),
                                type::caption(), m_theme, colours::kInkFaint);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(space::k8);
    m_add->setKitIcon(FormIcon::Plus);
    connect(m_add, &QAbstractButton::clicked, this, &PrintSpecsSection::addSpec);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k8);
    column->addLayout(heading);
    column->addWidget(line);
    column->addLayout(m_rows);
    column->addWidget(m_add, 0, Qt::AlignLeft);
    // Starts with no cards, so this hides the count and gives the button its first label.
    refresh();
}

void PrintSpecsSection::addSpec()
{
    auto *card = new SpecCard([this](SpecCard *removed) { removeSpec(removed); }, m_theme);
    m_cards.push_back(card);
    // The row layout already belongs to the section's column, so adding the card makes the section
    // its parent and owner.
    m_rows->addWidget(card);
    refresh();
    // After the frame that lays the card out.
    QTimer::singleShot(0, card, [card] { card->refInput()->setFocus(Qt::OtherFocusReason); });
}

void PrintSpecsSection::removeSpec(SpecCard *card)
{
    const auto found = std::ranges::find(m_cards, card);
    // A card already taken out is ignored, so a second removal before its deletion does nothing.
    if (found == m_cards.end())
        return;
    // Leaves the list at once, though the card itself is deleted later, so printSpecs and refresh
    // no longer see it.
    m_cards.erase(found);
    m_rows->removeWidget(card);
    // Leaving the layout does not hide a widget; without this the card would stay painted at its
    // old place until deleted.
    card->hide();
    // The card's inputs outlive it by a frame: the click that removed it is still being handled.
    card->deleteLater();
    refresh();
}

Task::PrintSpecs PrintSpecsSection::printSpecs() const
{
    Task::PrintSpecs specs;
    for (const SpecCard *card : m_cards) {
        // Blank cards give no spec and are passed over: three cards with one blank yield two
        // specs, while the heading still counts three.
        if (std::optional<PrintSpec> spec = card->draft().toPrintSpec())
            specs.push_back(std::move(*spec));
    }
    return specs;
}

void PrintSpecsSection::refresh()
{
    // Positions count from 1 and close up after a removal: with the second of three cards gone,
    // the third becomes 2 and the count reads 2.
    for (std::size_t i = 0; i < m_cards.size(); ++i)
        m_cards[i]->setPosition(int(i) + 1);
    m_count->setText(QString::number(m_cards.size()));
    m_count->setVisible(!m_cards.empty());
    m_add->setLabel(m_cards.empty() ? QStringLiteral("Add a print spec") : QStringLiteral("Add another"));
}

} // namespace oz

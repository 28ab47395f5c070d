/*
 * Builds one print spec row from a number badge, four text inputs and a remove button, and gives
 * its contents back as a draft. The card keeps no copy of the texts: draft reads the inputs when
 * asked. It does not remove or number itself either; a click on the button passes the card to the
 * owner's callback, and the owner sets the number through setPosition.
 */
#include "screens/tasks/create_task/spec_card.h"

#include "components/keep_toned.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/create_task/icon_box.h"
#include "screens/tasks/create_task/spec_input.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kBadge = 20;

const EditFilterRules kDecimal{.leadingDecimalOnly = true};
const EditFilterRules kPieces{.digitsOnly = true};

} // namespace

// The inputs are made from m_theme, since theme has been moved from by then. Members are
// initialised in the order the class declares them, so m_theme must stay declared before the
// inputs.
SpecCard::SpecCard(std::function<void(SpecCard *)> onRemove, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_badge(new QLabel)
    , m_ref(new SpecInput({.hint = QStringLiteral("Reference, e.g. Front banner – matte")}, m_theme))
    , m_width(new SpecInput({.hint = QStringLiteral("Width"), .numeric = true, .filter = kDecimal}, m_theme))
    , m_height(new SpecInput({.hint = QStringLiteral("Height"), .numeric = true, .filter = kDecimal, .suffix = QStringLiteral("cm")},
                             m_theme))
    , m_quantity(new SpecInput({.hint = QStringLiteral("Qty"), .numeric = true, .filter = kPieces, .suffix = QStringLiteral("pcs")},
                               m_theme))
{
    setObjectName(QStringLiteral("specCard"));
    m_ref->setObjectName(QStringLiteral("specRef"));
    m_width->setObjectName(QStringLiteral("specWidth"));
    m_height->setObjectName(QStringLiteral("specHeight"));
    m_quantity->setObjectName(QStringLiteral("specQuantity"));
    m_quantity->setFixedWidth(kQuantityWidth);
    auto *remove = new IconBox({.icon = createTaskIcons::kDelete, .tooltip = QStringLiteral("Remove spec"), .danger = true}, m_theme);
    remove->setObjectName(QStringLiteral("removeSpec"));
    // The callback must not be empty, as it is called unchecked. It runs inside the button's own
    // click signal, so the owner must not delete the card during the call, but only once the event
    // is done.
    connect(remove, &QAbstractButton::clicked, this, [this, onRemove = std::move(onRemove)] { onRemove(this); });
    m_remove = remove;

    m_badge->setObjectName(QStringLiteral("specNumber"));
    m_badge->setFixedSize(kBadge, kBadge);
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setFont(type::badge());
    keepStyleSheet(m_badge, [this] {
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; }")
            .arg(cssColour(m_theme(colours::kPrimaryTint)), cssColour(m_theme(colours::kPrimary)))
            .arg(kBadge / 2);
    });
    // Gives the badge a text from the start; the owner calls setPosition again when the row stands
    // elsewhere.
    setPosition(1);

    auto *times = new QLabel(QString(QChar(0x00D7)));
    times->setFont(type::body());
    keepStyleSheet(times, [this] { return QStringLiteral("QLabel { color: %1; }").arg(cssColour(m_theme(colours::kInkFaint))); });

    auto *first = new QHBoxLayout;
    first->setSpacing(space::k8);
    first->addWidget(m_badge);
    first->addWidget(m_ref, 1);
    first->addWidget(m_remove);
    auto *second = new QHBoxLayout;
    second->setSpacing(space::k6);
    // The indent is the badge's width plus the first line's spacing, so the width input starts
    // right under the reference.
    second->setContentsMargins(kBadge + space::k8, 0, 0, 0);
    // Width and height share the free room equally through their stretch of 1, while the pieces
    // keep their fixed 84.
    second->addWidget(m_width, 1);
    second->addWidget(times);
    second->addWidget(m_height, 1);
    second->addSpacing(space::k4);
    second->addWidget(m_quantity);
    // The widgets above were made without a parent. Adding both lines to this column makes the
    // card their parent, and so their owner.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k10, space::k10, space::k10, space::k10);
    column->setSpacing(space::k8);
    column->addLayout(first);
    column->addLayout(second);
}

void SpecCard::setPosition(int position)
{
    m_position = position;
    m_badge->setText(QString::number(position));
}

PrintSpecDraft SpecCard::draft() const
{
    // The values are filled in by position, and all four are texts: a changed order here or in
    // PrintSpecDraft would still compile and mix them up. The texts go out as typed, unparsed.
    return {m_ref->text(), m_width->text(), m_height->text(), m_quantity->text()};
}

void SpecCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kPage));
    // Half a pixel in on each side puts the one-pixel outline fully inside the card.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k10, radius::k10);
}

} // namespace oz

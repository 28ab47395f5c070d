/*
 * Builds a clickable card once and refills it for each movement. The constructor makes the child
 * widgets and sets them in three rows: tile, heading and balance; the note box; the creator.
 * `render` takes the look from `transactionLookOf`, writes the texts and shows or hides the
 * optional parts. `m_quantityInk` is shared by `render` and the callback given to `keepToned`,
 * which both build the quantity's style from it. `paintEvent` draws the ground on which the
 * children appear.
 */
#include "screens/materials/stock_transaction_card.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "screens/materials/inline_skeleton_bar.h"
#include "screens/materials/stock_icons.h"
#include "screens/materials/stock_transaction_rules.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz {

namespace {

// A grey line icon of the card's small rows.
QWidget *stockCardGlyph(const char *drawing, const ScreenTheme &theme)
{
    // Without fill or radius nothing of the tile is seen but its icon.
    auto *tile = new TintedTile({.fill = 0x00000000, .radius = 0, .icon = drawing, .iconColour = colours::kInkMuted, .iconSide = 14}, theme);
    tile->setFixedSize(16, 16);
    return tile;
}

} // namespace

// Members are initialised in the order the header declares them. `m_theme` must stay ahead of the
// widgets: the parameter has been moved from by then, so they are all built from the member.
StockTransactionCard::StockTransactionCard(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_tile(new TintedTile({.fill = 0, .radius = radius::k8}, m_theme))
    , m_label(plainLineLabel(QStringLiteral("label"), QString(), AppFonts::ui(15, 600), m_theme, colours::kInk))
    , m_quantity(plainLineLabel(QStringLiteral("quantity"), QString(), AppFonts::ui(14, 700), m_theme, colours::kInk))
    , m_time(plainLineLabel(QStringLiteral("timeAgo"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_balance(plainLineLabel(QStringLiteral("balance"), QString(), type::label(), m_theme, colours::kInkSoft))
    , m_noteBox(new QWidget)
    , m_barcode(plainLineLabel(QStringLiteral("barcode"), QString(), type::caption(), m_theme, colours::kInkSoft))
    , m_notes(plainParagraph(QStringLiteral("notes"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_creator(plainLineLabel(QStringLiteral("creator"), QString(), type::caption(), m_theme, colours::kInkMuted))
    , m_creatorBar(new InlineSkeletonBar(70, 15, 4, PulseBox::kHalfPeriod, m_theme))
{
    setCursor(Qt::PointingHandCursor);
    m_tile->setFixedSize(44, 44);
    // The quantity's ink depends on the transaction, so the style is rebuilt from `m_quantityInk`.
    // While that is 0, before the first `render`, the ink the label was made with stays.
    keepToned(m_quantity, [this] {
        if (m_quantityInk)
            m_quantity->setStyleSheet(plainTextStyle(m_theme(m_quantityInk)));
    });
    QFont italic = type::caption();
    italic.setItalic(true);
    m_notes->setFont(italic);

    auto *heading = new QVBoxLayout;
    heading->setSpacing(2);
    heading->addWidget(m_label);
    heading->addWidget(m_quantity);
    heading->addWidget(m_time);
    auto *balance = new QHBoxLayout;
    balance->setSpacing(space::k4);
    balance->addWidget(stockCardGlyph(stockIcons::kSwap, m_theme));
    balance->addWidget(m_balance);
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k12);
    top->addWidget(m_tile, 0, Qt::AlignTop);
    // The stretch gives the heading all spare width and so pushes the balance to the right edge.
    top->addLayout(heading, 1);
    top->addLayout(balance);

    m_noteBox->setObjectName(QStringLiteral("noteBox"));
    // Asks Qt to paint the style sheet's background on this widget, which has no paint code of its
    // own.
    m_noteBox->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(m_noteBox, [this] {
        // The `#noteBox` selector keeps the ground and the rounded corners off the labels inside,
        // which would inherit a bare rule. `HexArgb` carries the colour's alpha into the style
        // sheet.
        return QStringLiteral("#noteBox { background: %1; border-radius: 8px; }").arg(m_theme(colours::kSurfaceMuted).name(QColor::HexArgb));
    });
    auto *barcodeRow = new QHBoxLayout;
    barcodeRow->setSpacing(space::k4);
    barcodeRow->addWidget(stockCardGlyph(stockIcons::kBarcode, m_theme));
    barcodeRow->addWidget(m_barcode, 1);
    auto *box = new QVBoxLayout(m_noteBox);
    box->setContentsMargins(space::k8, space::k8, space::k8, space::k8);
    box->setSpacing(space::k4);
    box->addLayout(barcodeRow);
    box->addWidget(m_notes);

    auto *creatorRow = new QHBoxLayout;
    creatorRow->setSpacing(space::k4);
    creatorRow->addWidget(stockCardGlyph(stockIcons::kPerson, m_theme));
    // The name and its loading bar share this place: `render` shows one and hides the other, and
    // the stretch holds either at the left.
    creatorRow->addWidget(m_creator);
    creatorRow->addWidget(m_creatorBar);
    creatorRow->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    column->setSpacing(space::k12);
    column->addLayout(top);
    column->addWidget(m_noteBox);
    column->addLayout(creatorRow);
}

void StockTransactionCard::render(const StockTransaction &transaction, const Texts &texts)
{
    setObjectName(QStringLiteral("transaction_") + transaction.id);
    const TransactionLook look = transactionLookOf(transaction);
    // Swaps the look's alpha for 0x1A, about a tenth, to get a pale ground for the icon:
    // 0xFF4CAF50 becomes 0x1A4CAF50.
    m_tile->setLook({.fill = (look.colour & 0x00FFFFFF) | 0x1A000000,
                     .radius = radius::k8,
                     .icon = look.up ? stockIcons::kArrowUp : stockIcons::kArrowDown,
                     .iconColour = look.colour,
                     .iconSide = 22});
    m_label->setText(look.label);
    m_quantity->setText(look.sign + shortestDecimalText(transaction.quantity) + QLatin1Char(' ') + texts.unit);
    // Setting a style sheet makes Qt style the label anew, so it is done on a change of ink only.
    // The first `render` passes this test, since the look's colours are opaque and none equals the
    // initial 0.
    if (look.colour != m_quantityInk) {
        m_quantityInk = look.colour;
        m_quantity->setStyleSheet(plainTextStyle(m_theme(m_quantityInk)));
    }
    m_time->setText(texts.timeAgo);
    m_balance->setText(shortestDecimalText(transaction.balanceAfter) + QLatin1Char(' ') + texts.unitShort);
    // Hidden when it has neither, so that no empty padded box is left. Presence counts and not
    // content: a note that is present but blank still shows the box.
    m_noteBox->setVisible(transaction.barcode || transaction.notes);
    m_barcode->setVisible(transaction.barcode.has_value());
    m_barcode->setText(QStringLiteral("Barcode: ") + transaction.barcode.value_or(QString()));
    m_notes->setVisible(transaction.notes.has_value());
    m_notes->setText(transaction.notes.value_or(QString()));
    m_creator->setVisible(texts.creator.has_value());
    m_creator->setText(QStringLiteral("By ") + texts.creator.value_or(QString()));
    m_creatorBar->setVisible(!texts.creator);
}

QSize StockTransactionCard::sizeHint() const
{
    // Hidden rows take no room in the layout, so the hint shrinks and grows with the note box.
    return layout()->sizeHint();
}

// `QAbstractButton` leaves this pure virtual, so the card has to draw itself. The half-pixel inset
// puts the one-pixel border on whole pixels instead of blurring it over two.
void StockTransactionCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    painter.fillPath(card, m_theme(m_hover.isOn() ? colours::kPage : colours::kSurface));
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawPath(card);
}

} // namespace oz

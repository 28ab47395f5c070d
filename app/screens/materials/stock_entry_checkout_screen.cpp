/*
 * Builds a read-only page from one recorded transaction, filled in once by the constructor. The
 * description goes through an event filter that cuts it anew whenever its label is resized, while
 * the full text stays in the screen and in the label's accessible name. The Done button and the
 * bar's back action both end in close(), which asks the navigator to pop the page.
 */
#include "screens/materials/stock_entry_checkout_screen.h"

#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_input.h"
#include "components/plain_label.h"
#include "components/product_barcode.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "screens/materials/drawer_scroll_area.h"
#include "screens/materials/stock_entry_bottom_bar.h"
#include "screens/materials/stock_entry_field.h"
#include "screens/materials/stock_entry_rules.h"
#include "screens/materials/stock_page_bar.h"

#include <toolkit/navigation/navigator.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextLayout>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kCheckoutDescriptionLines = 4;

// Keeps a paragraph label's text wrapped at its width onto at most four lines, the last one
// taking the rest of the text cut with an ellipsis, laid out again as the width changes.
class CheckoutDescriptionClamp final : public QObject
{
public:
    // The label is the parent, so the clamp is destroyed along with it and its pointer stays valid
    // for as long as the filter runs.
    CheckoutDescriptionClamp(QLabel *label, QString text)
        : QObject(label), m_label(label), m_whole(std::move(text))
    {
        // The visible text may be cut, so the accessible name carries the whole of it.
        label->setAccessibleName(m_whole);
        label->installEventFilter(this);
        clampTo(label->width());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sets the new geometry before it sends the resize event, so width() is already the new
        // width here.
        if (watched == m_label && event->type() == QEvent::Resize)
            clampTo(m_label->width());
        // The event is only observed; returning true would keep it from the label.
        return false;
    }

private:
    void clampTo(int width)
    {
        const int room = std::max(1, width);
        QTextLayout layout(m_whole, m_label->font());
        QTextOption option;
        // Lines break between words where they can, and inside a word only when it is wider than
        // the line.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            // With three lines stored, the fourth takes all the text that is left. If the lines
            // start at 0, 40, 80 and 120 in a text of 200 characters, the last one gets the 80
            // characters from 120 on and is cut to the width. simplified() turns line breaks in
            // that rest into blanks, so it stays one line.
            if (lines.size() + 1 == kCheckoutDescriptionLines) {
                lines << m_label->fontMetrics().elidedText(m_whole.mid(line.textStart()).simplified(), Qt::ElideRight, room);
                break;
            }
            // trimmed() drops the blank at which the line was wrapped.
            lines << m_whole.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        const QString clamped = lines.join(QLatin1Char('\n'));
        // Setting the text can lead to a new layout and another resize; skipping an unchanged text
        // ends that chain.
        if (clamped != m_label->text())
            m_label->setText(clamped);
    }

    QLabel *m_label;
    QString m_whole;
};

} // namespace

// The description, the quantity and isStockIn() all read m_transaction while the members are being
// initialized, so it must stay declared before m_description, m_measure and m_bar. The fallback
// text stands in only for a missing note; a note that is present but empty is kept as it is.
StockEntryDetailsScreen::StockEntryDetailsScreen(StockTransaction transaction, QString materialName, MeasureType measureType,
                                                 std::optional<QString> barcode, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_transaction(std::move(transaction))
    , m_theme(std::move(theme))
    , m_description(m_transaction.notes.value_or(QStringLiteral("No Description")))
    , m_measure(m_transaction.quantity)
    , m_bar(new StockPageBar({.title = (isStockIn() ? QStringLiteral("Stock In") : QStringLiteral("Stock out")) + QStringLiteral(" Transaction"),
                              .onBack = [this] { close(); }},
                             m_theme))
{
    setObjectName(QStringLiteral("stockEntryDetailsScreen"));
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k16, space::k24, space::k16, space::k24);
    column->setSpacing(space::k20);

    m_label = new ProductBarcode(barcode.value_or(m_transaction.barcode.value_or(QString())));
    column->addWidget(m_label);

    QLabel *name = plainParagraph(QStringLiteral("nameText"), materialName, AppFonts::ui(20, 700), m_theme, colours::kInk);
    column->addWidget(new StockEntryField({.objectName = QStringLiteral("nameField"), .caption = QStringLiteral("Material Type"), .child = name}, m_theme));

    // The one item gives the dropdown a text for its value; being disabled, it needs no other
    // choices.
    auto *measure = new ModalDropdown<MeasureType>({.value = measureType, .items = {{measureType, getMeasureTypeDisplayName(measureType)}}}, m_theme);
    measure->setObjectName(QStringLiteral("measureTypeInput"));
    measure->setEnabled(false);
    auto *quantity = new ModalInput(QStringLiteral("0.00"), m_theme);
    quantity->setObjectName(QStringLiteral("quantityInput"));
    quantity->setText(shortestDecimalText(m_measure));
    quantity->setEnabled(false);
    auto *row = new QHBoxLayout;
    row->setSpacing(space::k12);
    // The stretches share the row 3 to 2: 300 free pixels give about 180 and 120, as far as the
    // minimum sizes allow.
    row->addWidget(new StockEntryField({.objectName = QStringLiteral("measureTypeField"), .caption = QStringLiteral("Measure Type"), .child = measure}, m_theme), 3);
    row->addWidget(new StockEntryField({.objectName = QStringLiteral("quantityField"), .caption = QStringLiteral("Quantity"), .child = quantity}, m_theme), 2);
    column->addLayout(row);

    QLabel *description = plainLineLabel(QStringLiteral("descriptionText"), QString(), type::body(), m_theme, colours::kInkSoft);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The clamped text has fixed line breaks, so its widest line would otherwise count as the
    // label's minimum width and keep the page from getting narrower. Ignoring the width hint lets
    // the column decide the width, and the clamp follows.
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Not stored anywhere, because the label owns it. It also writes the label's first text, which
    // was left empty above.
    new CheckoutDescriptionClamp(description, m_description);
    column->addWidget(new StockEntryField({.objectName = QStringLiteral("descriptionField"), .caption = QStringLiteral("Description"), .child = description}, m_theme));
    column->addStretch(1);

    auto *bottom = new StockEntryBottomBar(m_theme);
    m_done = new RoleButton(QStringLiteral("doneButton"), QStringLiteral("Done"), ButtonRole::primary, m_theme);
    m_done->setButtonSize(ButtonSize::large);
    connect(m_done, &QAbstractButton::clicked, this, [this] { close(); });
    bottom->row()->addWidget(m_done);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The bar was created without a parent; adding it to this layout makes the page its owner.
    page->addWidget(m_bar);
    page->addWidget(drawerScrollArea(QStringLiteral("checkoutScroll"), body, m_theme), 1);
    page->addWidget(bottom);
}

// The navigator is looked up on each call, since the page is built before it is pushed. Outside a
// navigator nothing happens.
void StockEntryDetailsScreen::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void StockEntryDetailsScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz

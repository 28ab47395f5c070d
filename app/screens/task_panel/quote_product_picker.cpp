/*
 * Offers a searchable list of products in a dialog and reports one product or none.
 * pickQuoteProduct builds the picker with a callback that pops the navigator, and hands back the
 * future of showDialog. A row's click and the Escape key both go through answerWith, which uses
 * the callback up. Each change of the search text rebuilds the rows from the picker's own copy of
 * the catalog.
 */
#include "screens/task_panel/quote_product_picker.h"

#include "components/form_kit/hover_flag.h"
#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/layout_emptying.h"
#include "screens/task_panel/materials_field.h"
#include "screens/task_panel/quotation_rules.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {
namespace {

constexpr int kPickerRowHeight = 40;
constexpr int kPickerInset = 24;

// One product of the list: its name and, at the far end, its category.
class QuoteProductRow final : public QAbstractButton
{
public:
    // A missing category becomes an empty string, which paintEvent takes as nothing to draw or
    // leave room for.
    QuoteProductRow(const QuoteProduct &product, ScreenTheme theme)
        : m_category(product.category.value_or(QString()))
        , m_theme(std::move(theme))
        , m_hover(this)
    {
        setObjectName(QStringLiteral("quoteProductRow"));
        setText(product.name);
        setAccessibleName(product.name);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kPickerRowHeight);
    }

    // The hint need not follow the length of the name, since paintEvent cuts the name to the width
    // the row gets.
    [[nodiscard]] QSize sizeHint() const override { return {200, kPickerRowHeight}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // A focused row gets the same ground as a hovered one, so it can be told apart without the
        // pointer.
        if (m_hover.isOn() || hasFocus()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
        }
        const QRect inner = rect().adjusted(space::k12, 0, -space::k12, 0);
        const QFont small = AppFonts::ui(11.5, 400);
        // The category's width and a gap are held back first, so a long name is cut before it runs
        // into the category. Without a category the name has the whole inner width.
        const int categoryWidth = m_category.isEmpty() ? 0 : QFontMetrics(small).horizontalAdvance(m_category) + space::k12;
        painter.setFont(AppFonts::ui(13, 500));
        painter.setPen(m_theme(colours::kInk));
        const QRect nameRect = inner.adjusted(0, 0, -categoryWidth, 0);
        painter.drawText(nameRect, Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetrics(painter.font()).elidedText(text(), Qt::ElideRight, nameRect.width()));
        if (!m_category.isEmpty()) {
            painter.setFont(small);
            painter.setPen(m_theme(colours::kInkMuted));
            painter.drawText(inner, Qt::AlignVCenter | Qt::AlignRight, m_category);
        }
    }

private:
    QString m_category;
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace

QuoteProductPicker::QuoteProductPicker(QuoteCatalog catalog, std::function<void(std::optional<QuoteProduct>)> answer,
                                       ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_catalog(std::move(catalog))
    , m_answer(std::move(answer))
    , m_theme(std::move(theme))
    , m_search(new MaterialsField(QStringLiteral("quoteProductSearch"), QStringLiteral("Search products"), kFieldSearchDrawing, m_theme))
    , m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("quoteProductPicker"));
    setMaximumSize(kMaxWidth, kMaxHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    column->setSpacing(space::k12);
    column->addWidget(m_search);
    auto *list = new QWidget;
    list->setObjectName(QStringLiteral("quoteProductList"));
    list->setAttribute(Qt::WA_TranslucentBackground);
    auto *listColumn = new QVBoxLayout(list);
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(0);
    m_rows->setSpacing(space::k2);
    // The rows have a layout of their own, so emptying it on each search leaves the stretch below
    // in place. That stretch takes the spare height and keeps a few matches at the top.
    listColumn->addLayout(m_rows);
    listColumn->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The list takes the width of the viewport, so with the horizontal bar off its rows fit in and
    // cut their names.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    keepSlimScrollBar(scroll, m_theme);
    column->addWidget(scroll, 1);
    connect(m_search, &QLineEdit::textChanged, this, [this] { renderList(); });
    renderList();
}

// Runs once from the constructor and then on each text change. The catalog itself stays whole, so
// widening the search brings rows back.
void QuoteProductPicker::renderList()
{
    emptyLayoutLater(m_rows);
    const std::vector<QuoteProduct> products = quoteProductsMatching(m_catalog.products, m_search->text());
    if (products.empty()) {
        QLabel *none = plainLabel(QStringLiteral("noQuoteProducts"), QStringLiteral("No products match."), AppFonts::ui(13, 400), m_theme,
                                  colours::kInkMuted);
        // The message takes at least the height of four rows, 4 * 40 = 160.
        none->setMinimumHeight(4 * kPickerRowHeight);
        m_rows->addWidget(none);
        return;
    }
    for (const QuoteProduct &product : products) {
        auto *row = new QuoteProductRow(product, m_theme);
        // The product is captured by copy, because the vector it comes from is gone when this
        // method returns.
        connect(row, &QAbstractButton::clicked, this, [this, product] { answerWith(product); });
        m_rows->addWidget(row);
    }
}

void QuoteProductPicker::answerWith(std::optional<QuoteProduct> product)
{
    // One answer per opening: a second would close what lies under the dialog.
    if (!m_answer)
        return;
    // The callback leaves m_answer before it runs, so a second answer arriving during the call is
    // turned away. The local also keeps the callback alive should the call destroy the picker.
    const auto answer = std::exchange(m_answer, {});
    answer(std::move(product));
}

QSize QuoteProductPicker::sizeHint() const
{
    // The hint is the maximum size whatever the number of matches, so narrowing the search does
    // not ask for a smaller dialog.
    return {kMaxWidth, kMaxHeight};
}

void QuoteProductPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // The inset of half a pixel puts the 1 wide border wholly inside the widget; on the bare
    // rectangle its outer half would be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);
}

void QuoteProductPicker::keyPressEvent(QKeyEvent *event)
{
    // Qt hands a key that a focused child ignores up to its parent, so this can also run while a
    // child has the focus.
    if (event->key() == Qt::Key_Escape) {
        answerWith(std::nullopt);
        return;
    }
    QWidget::keyPressEvent(event);
}

tk::Future<std::optional<QuoteProduct>> pickQuoteProduct(const QWidget *context, const QuoteCatalog &catalog)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("pickQuoteProduct needs a view shown in a navigator");
    // The callback may run long after this function has returned. The guarded pointer turns null
    // when the navigator is destroyed, and the answer is then dropped.
    QPointer<tk::Navigator> shownIn(navigator);
    auto *picker = new QuoteProductPicker(catalog, [shownIn](std::optional<QuoteProduct> product) {
        if (!shownIn)
            return;
        // Popping without a value stands for closing without a choice.
        if (product)
            shownIn->pop(*product);
        else
            shownIn->pop();
    });
    tk::Future<std::optional<QuoteProduct>> shown = tk::showDialog<QuoteProduct>(
        *navigator, picker, {.name = QStringLiteral("quoteProductPicker"), .barrier = {.accessibleName = QStringLiteral("Choose a product")}},
        QMargins(kPickerInset, kPickerInset, kPickerInset, kPickerInset));
    // The focus goes to the search before the caller gets the future, so typing can start at once.
    picker->search()->setFocus();
    return shown;
}

} // namespace oz

/*
 * Shows a searchable list in a card painted on an overlay that fills its parent. Each change of
 * the search text filters the items, swaps between the list and the "No matches" page, and sizes
 * the card again. Rows carry the item's position in the unfiltered labels, so a choice means the
 * same whatever the search. Choosing closes the dialog with that position, and the other ways out
 * close it without one.
 */
#include "accounting/src/ui/kit/ac_picker_dialog.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_icon_buttons.h"
#include "accounting/src/ui/kit/ac_icon_view.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/soft_shadow.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kPickerCardRadius = 6;
constexpr int kEdge = 24;            // the least room between the card and the window's edges
constexpr double kVerticalAlign = -0.4; // from -1 at the top to 1 at the bottom
constexpr int kListBottom = 6;

} // namespace

std::vector<int> acPickerMatches(const AcPickerDialogParams &items, const QString &search)
{
    // Only the ends of the query are trimmed, so spaces inside it must match. Label and subtitle
    // are tested apart: a query that spans both finds nothing.
    const QString query = search.trimmed().toLower();
    std::vector<int> kept;
    for (int index = 0; index < int(items.labels.size()); ++index) {
        const bool byLabel = items.labels[std::size_t(index)].toLower().contains(query);
        // The bounds check lets the subtitles be empty or shorter than the labels.
        const bool bySubtitle = std::size_t(index) < items.subtitles.size() && items.subtitles[std::size_t(index)].toLower().contains(query);
        if (query.isEmpty() || byLabel || bySubtitle)
            kept.push_back(index);
    }
    return kept;
}

AcPickerDialog::AcPickerDialog(AcPickerDialogParams params, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)), m_card(new QWidget(this)), m_search(new QLineEdit), m_results(new QStackedWidget),
      m_list(new AcChoiceList(AcChoiceStyle::picker, [this](int item) { choose(item); }))
{
    setObjectName(QStringLiteral("acPickerDialog"));
    m_card->setObjectName(QStringLiteral("acPickerCard"));

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(space::k16, space::k12, space::k8, space::k12);
    headerRow->addWidget(acLabel(QStringLiteral("acPickerTitle"), m_params.title, [] { return AcTextStyle{type::ac::sectionTitle(), AcColors::ink()}; }), 1);
    auto *close = acInlineIconButton(AcIcon::close, QStringLiteral("Close"), [this] { closeAcDialog(this); }, 17, 4);
    close->setObjectName(QStringLiteral("acPickerClose"));
    m_close = close;
    headerRow->addWidget(close);

    m_search->setObjectName(QStringLiteral("acPickerSearch"));
    m_search->setFont(type::ac::body());
    // The input has the focus, so Enter and Escape reach it first; the filter handles them there.
    m_search->installEventFilter(this);
    auto *searchBox = new AcInputBox({.hint = QStringLiteral("Search – Enter picks the first match"),
                                      .leading = new AcIconView(AcIcon::search, 16, [] { return AcColors::slate500(); })},
                                     m_search);
    auto *searchRow = new QVBoxLayout;
    searchRow->setContentsMargins(space::k12, space::k10, space::k12, space::k8);
    searchRow->addWidget(searchBox);

    m_list->setCurrentItem(m_params.current);
    auto *listFrame = new QWidget;
    auto *listColumn = new QVBoxLayout(listFrame);
    listColumn->setContentsMargins(0, 0, 0, kListBottom);
    listColumn->addWidget(m_list);
    QLabel *none = acLabel(QStringLiteral("acPickerNoMatches"), QStringLiteral("No matches"), [] { return AcTextStyle{type::ac::muted(), AcColors::slate500()}; });
    none->setAlignment(Qt::AlignCenter);
    none->setContentsMargins(space::k24, space::k24, space::k24, space::k24);
    // The order matters: page 0 is the list and page 1 the message, which search(),
    // showsNoMatches() and placeCard() rely on.
    m_results->addWidget(listFrame);
    m_results->addWidget(none);

    auto *column = new QVBoxLayout(m_card);
    // One pixel is left free on each side so the children don't cover the border that paintEvent()
    // draws beneath them.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(new AcRule);
    column->addLayout(searchRow);
    column->addWidget(m_results, 1);

    connect(m_search, &QLineEdit::textChanged, this, [this](const QString &text) { search(text); });
    // The input starts empty and sends no change, so the first, unfiltered list is filled by hand.
    search({});
    setFocusProxy(m_search);
    // The focus is requested on the next turn of the event loop, after the caller has had the
    // chance to show the dialog. With the input as context, the call is dropped if the input is
    // gone by then.
    QTimer::singleShot(0, m_search, [search = m_search] { search->setFocus(Qt::PopupFocusReason); });
}

bool AcPickerDialog::showsNoMatches() const
{
    return m_results->currentIndex() == 1;
}

void AcPickerDialog::search(const QString &text)
{
    std::vector<AcChoiceRow> rows;
    for (const int item : acPickerMatches(m_params, text)) {
        const std::size_t at = std::size_t(item);
        rows.push_back({item, m_params.labels[at], at < m_params.subtitles.size() ? m_params.subtitles[at] : QString()});
    }
    // The page is switched before placeCard(), which reads it to tell which height to measure.
    m_results->setCurrentIndex(rows.empty() ? 1 : 0);
    m_list->setRows(std::move(rows));
    placeCard();
}

void AcPickerDialog::choose(int item)
{
    closeAcDialog(this, item);
}

QSize AcPickerDialog::sizeHint() const
{
    // The whole overlay: the card stands where it should inside, and a click beside it closes it.
    return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
}

void AcPickerDialog::resizeEvent(QResizeEvent *)
{
    placeCard();
}

// Fits the card to its content within the window and its own limits. It runs on each resize and
// each search, so the card shrinks and grows with the matches while its width depends on the
// window alone.
void AcPickerDialog::placeCard()
{
    // Keeps the edge free on both sides: the full 480 needs a window of 528, and one of 400 gives
    // 352.
    const int width = std::min(kMaxWidth, this->width() - 2 * kEdge);
    // The height of all but the results: header, rule, search row and margins. Taking the results'
    // hint off the whole layout's leaves it independent of the rows.
    const int fixed = m_card->layout()->sizeHint().height() - m_results->sizeHint().height();
    const int listRoom = std::min(kMaxHeight, height() - 2 * kEdge) - fixed;
    // The list is measured against the room left once its bottom margin is taken off, and that
    // margin is then added back.
    const int results = showsNoMatches() ? m_results->widget(1)->sizeHint().height()
                                         : m_list->contentHeight(std::max(0, listRoom - kListBottom)) + kListBottom;
    const int cardHeight = std::min(fixed + results, std::min(kMaxHeight, height() - 2 * kEdge));
    const int left = (this->width() - width) / 2;
    // The alignment maps -1 to 1 onto 0 to 1 of the free height. In a window 800 high, a card of
    // 520 leaves 280, and 280 * 0.6 / 2 puts its top at 84, where the middle would be 140.
    const int top = int((height() - cardHeight) * (kVerticalAlign + 1) / 2);
    // In a window smaller than the two edges the sizes come out negative, so they are held at
    // zero.
    m_card->setGeometry(left, top, std::max(0, width), std::max(0, cardHeight));
    // The shadow and border are painted by the overlay, not the card, so moving the card needs a
    // repaint here.
    update();
}

void AcPickerDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inward centres the one-pixel pen on whole pixels, which keeps the straight
    // edges sharp.
    const QRectF card = QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, card, kPickerCardRadius, SoftShadow{QColor::fromRgba(0x330B1F33), {0, 8}, 24, 0});
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(card, kPickerCardRadius, kPickerCardRadius);
}

void AcPickerDialog::mousePressEvent(QMouseEvent *event)
{
    if (!m_card->geometry().contains(event->position().toPoint()))
        closeAcDialog(this);
    else
        QWidget::mousePressEvent(event);
}

void AcPickerDialog::keyPressEvent(QKeyEvent *event)
{
    // Serves Escape when the focus is not in the search input, such as on the close button.
    if (event->key() == Qt::Key_Escape)
        closeAcDialog(this);
    else
        QWidget::keyPressEvent(event);
}

bool AcPickerDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!m_list->rows().empty())
                choose(m_list->rows().front().item);
            // Enter is consumed even without a match, so it goes no further and the dialog stays
            // open.
            return true;
        }
        if (key == Qt::Key_Escape) {
            closeAcDialog(this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting

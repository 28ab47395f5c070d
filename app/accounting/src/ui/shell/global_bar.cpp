/*
 * Lays out the top bar and fills it from the inputs last passed to render. The constructor fixes
 * the row of widgets, wires the search and New callbacks and renders empty inputs once; each later
 * render replaces the texts and shows or hides the chips. Search box, chips and avatar paint
 * themselves with the bar's navy colours. The bar paints its own background and the building icon,
 * for which an empty widget only keeps a place in the row.
 */
#include "accounting/src/ui/shell/global_bar.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/shell/bar_texts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kBarHeight = 60;
constexpr int kSearchMaxWidth = 440;
constexpr int kSearchHeight = 32;

QString keyCapText()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("⌘K");
#else
    return QStringLiteral("Ctrl K");
#endif
}

// The box that stands for the command palette: a hint and the key that opens it too.
class SearchBox final : public AcTapTarget
{
public:
    explicit SearchBox(std::function<void()> onTap) : AcTapTarget(std::move(onTap))
    {
        setObjectName(QStringLiteral("acGlobalSearch"));
        // Serves twice: as the name for assistive tools and as the hint that paintEvent draws.
        setAccessibleName(QStringLiteral("Search documents, contacts, items, accounts"));
        repaintOnHover();
        setFixedHeight(kSearchHeight);
        setMaximumWidth(kSearchMaxWidth);
        setMinimumWidth(120);
        // Lets the layout widen the box with the window, between the minimum of 120 and the
        // maximum set above.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(AcColors::navyLine(), 1));
        painter.setBrush(AcColors::navy2());
        painter.drawRoundedRect(box, 8, 8);
        // The hover tint is a thin white layer over the finished box, so it needs no second base
        // colour.
        if (underMouse()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(acWhite(0.05));
            painter.drawRoundedRect(box, 8, 8);
        }
        paintAcIcon(painter, AcIcon::search, QRectF(10, (height() - 16) / 2.0, 16, 16), acWhite(0.6));
        const QFont capFont = acFont(10.5);
        const QFontMetrics capMetrics(capFont);
        // The cap hugs its text with 5 px on each side and ends 10 px from the right edge. With a
        // text 30 wide in a box of 440 it starts at 390 and is 40 wide.
        const QRectF cap(width() - 10 - capMetrics.horizontalAdvance(keyCapText()) - 10, (height() - capMetrics.height() - 2) / 2.0,
                         capMetrics.horizontalAdvance(keyCapText()) + 10, capMetrics.height() + 2);
        painter.setPen(QPen(AcColors::navyLine(), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(cap, 3, 3);
        painter.setFont(capFont);
        painter.setPen(acWhite(0.55));
        painter.drawText(cap, Qt::AlignCenter, keyCapText());
        painter.setFont(acFont(12.5));
        painter.setPen(acWhite(0.5));
        // Starts 8 px after the icon, at 10 + 16 + 8 = 34, and stops 8 px before the cap. With the
        // cap at 390 that leaves 348, and a longer hint is elided.
        const QRectF hint(34, 0, cap.left() - 8 - 34, height());
        painter.drawText(hint, Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(accessibleName(), Qt::ElideRight, int(hint.width())));
    }
};

// A small navy chip of the bar: a fact of the books, with an optional icon.
class BarChip final : public QWidget
{
public:
    BarChip(const char *objectName, std::optional<AcIcon> icon) : m_icon(icon)
    {
        setObjectName(QString::fromLatin1(objectName));
        // The height follows the font, with 3 px above and below the text.
        setFixedHeight(QFontMetrics(acFont(11, 600)).height() + 6);
    }

    // The text is asked at each paint: a date in it follows the day format.
    void setText(std::function<QString()> text)
    {
        m_text = std::move(text);
        // A new text changes sizeHint, so the layout has to be told; update alone would repaint at
        // the old width.
        updateGeometry();
        update();
    }
    // Empty until setText has been called, as calling an empty std::function would throw.
    [[nodiscard]] QString text() const { return m_text ? m_text() : QString(); }

    [[nodiscard]] QSize sizeHint() const override
    {
        // 7 px on each side, plus 12 for the icon and 5 for its gap. A text 60 wide needs 74
        // without an icon and 91 with one. paintEvent uses the same numbers, so change them
        // together.
        return {14 + (m_icon ? 12 + 5 : 0) + QFontMetrics(acFont(11, 600)).horizontalAdvance(text()), height()};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(AcColors::navyLine(), 1));
        painter.setBrush(AcColors::navy2());
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        qreal x = 7;
        if (m_icon) {
            paintAcIcon(painter, *m_icon, QRectF(x, (height() - 12) / 2.0, 12, 12), acWhite(0.7));
            x += 12 + 5;
        }
        painter.setFont(acFont(11, 600));
        painter.setPen(acWhite(0.85));
        const QRectF room(x, 0, width() - x, height());
        const QString shown = text();
        // Drawn without eliding: the chip relies on the layout giving it the width that sizeHint
        // asks for.
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, shown);
        tk::PaintedTextProbe::report(painter, room, shown, shown, tk::PaintedTextProbe::Cut::notAsked);
    }

private:
    std::optional<AcIcon> m_icon;
    std::function<QString()> m_text;
};

// A disc with the user's initials. They are worked out when the name is set, not at each paint,
// and the full name remains only in the tooltip.
class Avatar final : public QWidget
{
public:
    Avatar()
    {
        setObjectName(QStringLiteral("acAvatar"));
        setFixedSize(28, 28);
    }

    void setName(const QString &name)
    {
        m_initials = userInitials(name);
        setToolTip(name);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::navy2());
        painter.drawEllipse(QRectF(rect()));
        painter.setFont(acFont(11, 700));
        painter.setPen(Qt::white);
        painter.drawText(rect(), Qt::AlignCenter, m_initials);
        tk::PaintedTextProbe::report(painter, rect(), m_initials, m_initials, tk::PaintedTextProbe::Cut::notAsked);
    }

private:
    QString m_initials;
};

} // namespace

// The widgets start without a parent and get the bar as theirs when the row takes them in. The
// chips and the avatar are cast back to their own classes in render, so the types made here and
// the casts there must agree.
GlobalBar::GlobalBar(std::function<void()> onSearch, std::function<void(QWidget *anchor)> onNew, QWidget *parent)
    : QWidget(parent), m_company(acLabel(QStringLiteral("acCompanyName"), {}, [] { return AcTextStyle{acFont(13, 500), Qt::white}; })),
      m_search(new SearchBox(std::move(onSearch))), m_yearChip(new BarChip("acFiscalYearChip", std::nullopt)),
      m_lockChip(new BarChip("acLockChip", AcIcon::lock)), m_avatar(new Avatar), m_building(new QWidget)
{
    setObjectName(QStringLiteral("acGlobalBar"));
    setFixedHeight(kBarHeight);
    m_company->setMaximumWidth(180);
    auto *newButton = acButton(QStringLiteral("New"), ButtonRole::primary);
    newButton->setObjectName(QStringLiteral("acNewButton"));
    newButton->setKitIcon(acKitIcon(AcIcon::plus));
    // Passes the button itself as the anchor, so the receiver can place its menu; an empty
    // callback makes the press do nothing.
    newButton->setOnPressed([newButton, onNew = std::move(onNew)] {
        if (onNew)
            onNew(newButton);
    });
    m_building->setFixedSize(16, 16);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(space::k8);
    row->addWidget(m_building);
    row->addWidget(m_company);
    row->addSpacing(space::k16);
    // Spare width is shared 1 : 4 : 1 between the two gaps and the search box. Once the box has
    // reached its maximum, the rest goes to the gaps, which keeps it between the two ends.
    row->addStretch(1);
    row->addWidget(m_search, 4);
    row->addStretch(1);
    row->addSpacing(space::k16);
    row->addWidget(newButton);
    row->addWidget(m_yearChip);
    row->addWidget(m_lockChip);
    row->addWidget(m_avatar);
    // Hides both chips and clears the texts, so the bar shows no half-filled state before the
    // first real inputs.
    render({});
}

void GlobalBar::render(const GlobalBarInputs &inputs)
{
    m_inputs = inputs;
    // Measured against the maximum of 180, not the present width, which the layout may not have
    // settled yet. A name 240 wide is cut to fit, and the tooltip keeps it whole.
    m_company->setText(m_company->fontMetrics().elidedText(inputs.companyName, Qt::ElideRight, m_company->maximumWidth()));
    m_company->setToolTip(inputs.companyName);
    auto *year = static_cast<BarChip *>(m_yearChip);
    // A chip with no value is only hidden; its former text stays until a value comes again.
    year->setVisible(inputs.fiscalYear.has_value());
    if (inputs.fiscalYear)
        year->setText([label = fiscalYearLabel(*inputs.fiscalYear)] { return label; });
    auto *lock = static_cast<BarChip *>(m_lockChip);
    lock->setVisible(inputs.lockDate.has_value());
    if (inputs.lockDate) {
        // The day is copied because the chip calls the function at later paints, when the inputs
        // passed to this call may be gone.
        const QDate day = *inputs.lockDate;
        lock->setText([day] { return QStringLiteral("Locked ") + formatDay(day); });
        lock->setToolTip(QStringLiteral("Books locked up to ") + formatDay(day));
    }
    static_cast<Avatar *>(m_avatar)->setName(inputs.userName);
}

void GlobalBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), AcColors::sidebar());
    // The dividing line takes the bar's last pixel row, y 59 at a height of 60, and is drawn after
    // the background so that it stays visible.
    painter.fillRect(QRect(0, height() - 1, width(), 1), AcColors::sidebarLine());
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses the placeholder's geometry as the layout has set it, so the icon follows the row's
    // margins and spacing.
    paintAcIcon(painter, AcIcon::building, QRectF(m_building->geometry()), acWhite(0.7));
}

} // namespace oz::accounting

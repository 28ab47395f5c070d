/*
 * Builds a page's header for the current width and navigation depth, and builds it anew when
 * either changes. The phone watch and the show and reparent events lead to refresh(), which
 * compares the wanted state with the one on show and calls arrange() only on a difference.
 * arrange() has a desktop or phone body made from the same parts, swaps it in and drops the old
 * one. The action buttons outlive these swaps, moving from body to body, while titles, badge and
 * trail are created afresh each time.
 */
#include "accounting/src/ui/kit/ac_page_header.h"

#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_phone_buttons.h"
#include "accounting/src/ui/kit/ac_section_scope.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "components/wrap_row.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr qreal kActionsShare = 0.62;
constexpr int kTrailChevron = 14;

// One entry of the trail, cut with an ellipsis when the row is short of room.
class TrailEntry final : public AcTapTarget
{
public:
    TrailEntry(QString text, std::function<void()> onTap)
        : AcTapTarget(std::move(onTap)), m_text(std::move(text))
    {
        setObjectName(QStringLiteral("acTrailEntry"));
        setAccessibleName(m_text);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(QFontMetrics(acFont(11.5)).height());
    }

    [[nodiscard]] QSize sizeHint() const override { return {acTextWidth(acFont(11.5), m_text), height()}; }
    // A small minimum lets the layout squeeze a long entry; paintEvent then cuts the text to the
    // width it got.
    [[nodiscard]] QSize minimumSizeHint() const override { return {16, height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(acFont(11.5));
        painter.setPen(isTappable() ? AcColors::blue() : AcColors::slate500());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, acElided(painter.font(), m_text, width()));
    }

private:
    QString m_text;
};

class TrailChevron final : public QWidget
{
public:
    // The 8 extra pixels are the gap around the arrow, 4 on each side, as the entries' row has no
    // spacing of its own.
    TrailChevron() { setFixedSize(kTrailChevron + 8, kTrailChevron); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        paintAcIcon(painter, AcIcon::chevronRight, QRectF(4, 0, kTrailChevron, kTrailChevron), AcColors::slate400());
    }
};

// The page's back control: the page on show goes, once its unsaved work is saved or discarded.
void popPage(const QWidget *header)
{
    // Outside a navigator there is no page to leave, and the tap does nothing.
    if (tk::Navigator *navigator = tk::Navigator::of(header))
        navigator->leave(navigator->currentPage());
}

} // namespace

QStringList acHeaderTrail(const std::optional<QString> &sectionLabel, bool canGoBack, const QStringList &crumbs)
{
    QStringList trail;
    // On a section's root without crumbs the label would only stand alone above the title, so the
    // trail stays empty: "Sales" with nothing to go back to gives no entries, and a pushed page
    // gives "Sales".
    if (sectionLabel && (canGoBack || !crumbs.isEmpty()))
        trail.append(*sectionLabel);
    trail.append(crumbs);
    return trail;
}

AcPageHeader::AcPageHeader(AcPageHeaderParts parts, QWidget *parent) : QWidget(parent), m_parts(std::move(parts))
{
    setObjectName(QStringLiteral("acPageHeader"));
    // Parented at once, so the buttons have an owner before the first body takes them in.
    for (QWidget *action : m_parts.actions)
        action->setParent(this);
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
    m_watch = new AcPhoneWatch(this, [this](bool phone) {
        // Stored before refresh(), which reads it to choose the trail and the body.
        m_phone = phone;
        refresh();
    });
}

bool AcPageHeader::event(QEvent *event)
{
    // Shown again (a page above it popped) or moved onto a stack: the stack's depth may differ.
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        refresh();
    return QWidget::event(event);
}

void AcPageHeader::refresh()
{
    const tk::Navigator *navigator = tk::Navigator::of(this);
    const bool canGoBack = navigator && navigator->canPop();
    const QStringList trail = m_phone ? QStringList() : acHeaderTrail(acSectionScopeOf(this), canGoBack, m_parts.crumbs);
    // An unchanged header keeps its widgets, though every show event comes through here. The back
    // flag is compared by itself because on a phone the trail is empty at any depth and would not
    // reveal a push or pop.
    if (m_body && canGoBack == m_canGoBack && trail == m_trailShown && m_bodyPhone == m_phone)
        return;
    // Both are set before arrange(), since the body builders read them.
    m_canGoBack = canGoBack;
    m_trailShown = trail;
    arrange(m_phone);
}

void AcPageHeader::arrange(bool phone)
{
    // The actions move to the new body before the old one goes.
    QWidget *previous = m_body;
    m_body = phone ? phoneBody() : desktopBody();
    m_bodyPhone = phone;
    layout()->addWidget(m_body);
    // Whatever is still a child of the old body dies with it, which is why the buttons have to be
    // in the new one by now.
    delete previous;
    static_cast<QVBoxLayout *>(layout())->setContentsMargins(0, 0, 0, phone ? space::k14 : space::k16);
    // The new actions box has no width limit yet, and a swap need not change the header's size, so
    // the limit is applied by hand. The null event marks this call.
    resizeEvent(nullptr);
}

QWidget *AcPageHeader::desktopBody()
{
    auto *body = new QWidget;
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (m_canGoBack) {
        auto *back = acSquareIconButton(AcIcon::arrowLeft, QStringLiteral("Back"), [this] { popPage(this); });
        back->setObjectName(QStringLiteral("acHeaderBack"));
        row->addWidget(back, 0, Qt::AlignVCenter);
        row->addSpacing(space::k12);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    // The old trail goes with the old body, so the pointer is cleared even when no new trail is
    // made. The same holds for the actions box below.
    m_trail = nullptr;
    if (!m_trailShown.isEmpty()) {
        m_trail = new QWidget;
        auto *entries = new QHBoxLayout(m_trail);
        entries->setContentsMargins(0, 0, 0, 0);
        entries->setSpacing(0);
        // Only the section's label reacts, and only above the root: it returns there in one step.
        std::function<void()> toRoot;
        // Left empty at the root, where the entry then has nothing to do on a tap.
        if (m_canGoBack)
            toRoot = [this] {
                // Looked up at the tap, not kept from the build, so it is the navigator the header
                // sits in at that moment.
                if (tk::Navigator *navigator = tk::Navigator::of(this))
                    navigator->popUntilFirst();
            };
        for (int index = 0; index < m_trailShown.size(); ++index) {
            if (index > 0)
                entries->addWidget(new TrailChevron);
            entries->addWidget(new TrailEntry(m_trailShown[index], index == 0 ? toRoot : std::function<void()>()));
        }
        // Takes up the spare width, keeping the entries together on the left.
        entries->addStretch();
        titles->addWidget(m_trail);
        titles->addSpacing(3);
    }
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(space::k10);
    auto *title = new AcClampedLabel(m_parts.title, &AcText::pageTitle, 1);
    title->setObjectName(QStringLiteral("acHeaderTitle"));
    // The title as wide as it is (cut when the row is short), the badge right after it.
    titleRow->addWidget(title);
    if (m_parts.badge)
        titleRow->addWidget(new AcBadge(*m_parts.badge), 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    titles->addLayout(titleRow);
    if (!m_parts.subtitle.isEmpty()) {
        titles->addSpacing(space::k2);
        auto *subtitle = new AcClampedLabel(m_parts.subtitle, &AcText::muted, 2);
        subtitle->setObjectName(QStringLiteral("acHeaderSubtitle"));
        titles->addWidget(subtitle);
    }
    // The titles get the width the buttons leave, and the cap in resizeEvent() keeps the buttons
    // from taking it all.
    row->addLayout(titles, 1);
    m_actionsBox = nullptr;
    if (!m_parts.actions.empty()) {
        row->addSpacing(space::k12);
        m_actionsBox = new WrapRow(m_parts.actions, 6);
        m_actionsBox->setObjectName(QStringLiteral("acHeaderActions"));
        row->addWidget(m_actionsBox, 0, Qt::AlignVCenter);
    }
    return body;
}

QWidget *AcPageHeader::phoneBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    if (m_canGoBack) {
        // The link has no text, so the tooltip and accessible name set below carry its meaning.
        RoleButton *back = acPhoneLink(QString(), AcIcon::arrowLeft, [this] { popPage(this); });
        back->setObjectName(QStringLiteral("acPhoneBack"));
        back->setToolTip(QStringLiteral("Back"));
        back->setAccessibleName(QStringLiteral("Back"));
        back->setFixedSize(36, 40);
        titleRow->addWidget(back, 0, Qt::AlignVCenter);
        titleRow->addSpacing(space::k4);
    }
    auto *title = new AcClampedLabel(m_parts.title, &AcText::pageTitle, 2);
    title->setObjectName(QStringLiteral("acHeaderTitle"));
    // Centred on the back arrow's height, as tall as its lines.
    titleRow->addWidget(title, 0, Qt::AlignVCenter);
    if (m_parts.badge) {
        titleRow->addSpacing(space::k8);
        titleRow->addWidget(new AcBadge(*m_parts.badge), 0, Qt::AlignVCenter);
    }
    titleRow->addStretch(1);
    column->addLayout(titleRow);
    if (!m_parts.subtitle.isEmpty()) {
        column->addSpacing(space::k2);
        auto *subtitle = new AcClampedLabel(m_parts.subtitle, &AcText::muted, 3);
        subtitle->setObjectName(QStringLiteral("acHeaderSubtitle"));
        column->addWidget(subtitle);
    }
    // Cleared because both may still point into the desktop body about to be deleted.
    m_trail = nullptr;
    m_actionsBox = nullptr;
    if (!m_parts.actions.empty()) {
        column->addSpacing(space::k10);
        m_actionsBox = acSidewaysRow(m_parts.actions, 6, "acHeaderActions");
        column->addWidget(m_actionsBox);
    }
    return body;
}

void AcPageHeader::resizeEvent(QResizeEvent *event)
{
    // arrange() passes null, which the base class must not be given.
    if (event)
        QWidget::resizeEvent(event);
    // A header 1000 wide leaves its buttons 620 before they wrap. On a phone they have a row of
    // their own and need no cap.
    if (m_actionsBox && !m_phone)
        m_actionsBox->setMaximumWidth(std::max(0, int(width() * kActionsShare)));
}

} // namespace oz::accounting

/*
 * Builds a framed column of a header band over a body, and rebuilds the header's contents whenever
 * the phone flag or the presence of a subtitle changes. The constructor sets up the parts that
 * stay: the header, the inset body and, unless the panel expands, a scroll area around it.
 * arrangeHeader() then fills the header from m_parts, which keeps the texts and buttons between
 * arrangements. The buttons are reused each time, while the labels are made anew.
 */
#include "accounting/src/ui/kit/ac_panel.h"

#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "components/fit_scroll.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The panel's header band, ruled along its bottom.
class PanelHeader final : public QWidget
{
public:
    PanelHeader()
    {
        setObjectName(QStringLiteral("acPanelHeader"));
        setMinimumHeight(44);
        auto *column = new QVBoxLayout(this);
        // The bottom inset is one more than the top because the rule is painted in the last pixel
        // row.
        column->setContentsMargins(16, 8, 10, 9);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(0, height() - 1, width(), 1), AcColors::line()); }
};

} // namespace

AcPanel::AcPanel(AcPanelParts parts, QWidget *parent) : AcFrame(parent), m_parts(std::move(parts)), m_header(new PanelHeader)
{
    setObjectName(QStringLiteral("acPanel"));
    // Gives the buttons an owner before a header band takes them in.
    for (QWidget *action : m_parts.actions)
        action->setParent(this);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("acPanelBody"));
    auto *insets = new QVBoxLayout(body);
    insets->setContentsMargins(m_parts.insets);
    if (m_parts.child)
        insets->addWidget(m_parts.child);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(m_header);
    if (m_parts.expand) {
        column->addWidget(body, 1);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    } else {
        m_scroll = new FitScroll(body);
        column->addWidget(m_scroll);
        // Maximum makes the size hint an upper limit: the panel may shrink below it, but does not
        // grow past it.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }
    m_watch = new AcPhoneWatch(this, [this](bool phone) { arrangeHeader(phone); });
}

void AcPanel::setSubtitle(const QString &subtitle)
{
    if (subtitle == m_parts.subtitle)
        return;
    const bool hadOne = !m_parts.subtitle.isEmpty();
    m_parts.subtitle = subtitle;
    // One text replacing another goes into the existing label. Going from none to "3 open", or
    // back to none, adds or removes a label, so the header is rebuilt.
    if (hadOne && m_subtitle && !subtitle.isEmpty())
        m_subtitle->setText(subtitle);
    else
        arrangeHeader(m_phone);
}

void AcPanel::arrangeHeader(bool phone)
{
    m_phone = phone;
    // The old label goes with the old band below, so the pointer is dropped first and set again
    // only if there is a subtitle.
    m_subtitle = nullptr;
    auto *titles = new QWidget;
    auto *titleColumn = new QVBoxLayout(titles);
    titleColumn->setContentsMargins(0, 0, 0, 0);
    titleColumn->setSpacing(1);
    auto *title = new AcClampedLabel(m_parts.title, &AcText::sectionTitle, 1);
    title->setObjectName(QStringLiteral("acPanelTitle"));
    titleColumn->addWidget(title);
    if (!m_parts.subtitle.isEmpty()) {
        auto *subtitle = new AcClampedLabel(m_parts.subtitle, [] { return AcTextStyle{acFont(11.5), AcColors::slate500()}; }, phone ? 4 : 2);
        subtitle->setObjectName(QStringLiteral("acPanelSubtitle"));
        titleColumn->addWidget(subtitle);
        m_subtitle = subtitle;
    }
    auto *band = new QWidget;
    if (phone && !m_parts.actions.empty()) {
        // On a phone the buttons go under the title, in a row that scrolls sideways.
        auto *column = new QVBoxLayout(band);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(space::k8);
        column->addWidget(titles);
        column->addWidget(acSidewaysRow(m_parts.actions, 6, "acPanelActions"));
    } else {
        auto *row = new QHBoxLayout(band);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(space::k6);
        row->addWidget(titles, 1, Qt::AlignVCenter);
        for (QWidget *action : m_parts.actions)
            row->addWidget(action, 0, Qt::AlignVCenter);
    }
    m_header->layout()->addWidget(band);
    // The old band goes last, once the buttons have been placed in the new one; deleting it
    // earlier would destroy the buttons as its children. On the first call it is null and nothing
    // happens.
    delete m_headerBody;
    m_headerBody = band;
}

} // namespace oz::accounting

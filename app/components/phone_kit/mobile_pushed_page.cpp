/*
 * Stacks the bar over the body, which takes all the height left, or over an empty widget when no
 * body is given. In the Material look a scrolling body's vertical position decides whether the bar
 * counts as scrolled under.
 */
#include "components/phone_kit/mobile_pushed_page.h"

#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_tokens.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace oz {

MobilePushedPage::MobilePushedPage(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_look(phoneLook()),
      m_bar(new MobilePageBar({.title = params.title, .actions = std::move(params.actions), .backLabel = params.previousPageTitle}, m_theme)),
      m_body(params.body ? params.body : new QWidget)
{
    setObjectName(QStringLiteral("mobilePushedPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    column->addWidget(m_body, 1);
    // A body that is no scroll area fails the cast and leaves the bar flat; the cast looks at the
    // body itself, not at areas nested in it.
    if (auto *scrolling = qobject_cast<QAbstractScrollArea *>(m_body); scrolling && m_look == PhoneLook::material)
        connect(scrolling->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) { m_bar->setScrolledUnder(value > 0); });
}

void MobilePushedPage::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(MobileTokens::slate50));
}

} // namespace oz

#pragma once
// An inline message bar in one tone: a rule along its left edge, the tone's icon, the message
// wrapping freely, and an optional button at its end.
//
//   auto *banner = new AcBanner(QStringLiteral("Books are locked up to 31/12/2024."), AcTone::warning);
#include "accounting/src/ui/kit/ac_tone.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace oz::accounting {

// Its own meta-object lets pages and checks find their banners (findChildren<AcBanner *>) among
// the other widgets.
class AcBanner final : public QWidget
{
    Q_OBJECT
public:
    // Takes ownership of `action`.
    AcBanner(const QString &message, AcTone tone, QWidget *action = nullptr, QWidget *parent = nullptr);

    void setMessage(const QString &message);
    [[nodiscard]] QString message() const;
    [[nodiscard]] AcTone tone() const { return m_tone; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AcTone m_tone;
    QLabel *m_message;
};

} // namespace oz::accounting

#pragma once
// A small link of a form: its text in 11.5 pt semibold in the accent colour, the whole text
// tappable (a click, Space or Enter), as wide as its text.
//
//   auto *manual = new AcTextLink(QStringLiteral("Type manually"), [this] { typeCode(); });
#include "accounting/src/ui/kit/ac_tap_target.h"

#include <QString>

#include <functional>

namespace oz::accounting {

class AcTextLink final : public AcTapTarget
{
    Q_OBJECT
public:
    AcTextLink(const QString &text, std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace oz::accounting

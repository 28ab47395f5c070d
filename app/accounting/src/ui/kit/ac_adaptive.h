#pragma once
// A container that lays its views out one way on a desktop and another on a phone-wide window,
// and again each time the window crosses 700 wide: the views stay, only the layout is made anew.
// A subclass builds its layout for each width in layoutFor and calls adapt() once its views exist.
#include <QWidget>

class QLayout;

namespace oz::accounting {

class AcPhoneWatch;

class AcAdaptive : public QWidget
{
public:
    explicit AcAdaptive(QWidget *parent = nullptr) : QWidget(parent) {}

    [[nodiscard]] bool isPhoneLayout() const;

protected:
    // A layout holding the container's views, for a phone or a desktop.
    [[nodiscard]] virtual QLayout *layoutFor(bool phone) = 0;
    // Lays the views out now and whenever the width class changes.
    void adapt();

private:
    AcPhoneWatch *m_watch = nullptr;
};

} // namespace oz::accounting

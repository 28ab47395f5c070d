#pragma once
// Keeps the accounting palette's dark flag (AcColors) on the application's look for as long as
// it lives: set from the look at once, then on every flip, before the application re-tones its
// widgets, so every accounting view set through keepToned takes the new palette once, and a
// repaint without a flip changes nothing. The open module owns one.
#include <QObject>

namespace oz::accounting {

class AcAppearance final : public QObject
{
public:
    explicit AcAppearance(QObject *parent = nullptr);
};

} // namespace oz::accounting

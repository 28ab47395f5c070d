#pragma once
// One queue card's swipe to deliver: how far the card has been dragged to the right and whether
// the swipe has already asked for the delivery. A drag gives a selection click as it first
// passes half way and a medium impact as it reaches the end; a release at the end asks once.
// A card that asked ignores drags until its confirmation closes without a delivery (`rearm`).
#include "components/haptics.h"

namespace oz {

class DeliverySwipe final
{
public:
    static constexpr double kComplete = 90;
    static constexpr double kHalfway = 45;
    static constexpr double kFaceFactor = 0.9;
    static constexpr double kFaceMax = 117;

    [[nodiscard]] double offset() const { return m_offset; }
    [[nodiscard]] bool fired() const { return m_fired; }
    // 0 to 1; complete at 1.
    [[nodiscard]] double progress() const;
    // How far the card's face moves right.
    [[nodiscard]] double faceShift() const;
    // The "swipe" hint fades out over the first third of the swipe.
    [[nodiscard]] double hintOpacity() const;

    // Moves the drag by `dx`, giving the feedback of the marks it passes on the way up.
    void dragBy(double dx);
    // Ends the drag: the card springs back; true when it asks for the delivery.
    bool release();
    void rearm() { m_fired = false; }

private:
    double m_offset = 0;
    bool m_fired = false;
};

} // namespace oz

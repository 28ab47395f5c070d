# The routed details page of one task and its advance-stage card.
oz_screen_feature(DEPENDS kit)

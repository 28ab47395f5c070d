oz_screen_feature(DEPENDS kit)

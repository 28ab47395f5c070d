oz_screen_feature(DEPENDS kit self_update)

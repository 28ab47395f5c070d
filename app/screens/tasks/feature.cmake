oz_screen_feature(DEPENDS kit task_panel)

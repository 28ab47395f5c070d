oz_screen_feature(DEPENDS kit task_detail tasks projects)

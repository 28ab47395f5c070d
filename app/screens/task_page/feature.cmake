# The page of one task, from schedules, project progress and printer pages.
oz_screen_feature(DEPENDS kit task_panel printers)

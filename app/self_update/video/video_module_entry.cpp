// The one export of libozmira_video (see self_update/video_player.h).
#include "self_update/video/media_video_player.h"

extern "C" oz::VideoPlayer *ozmira_video_player_create(oz::VideoPlayerEvents events)
{
    return new oz::MediaVideoPlayer(std::move(events));
}

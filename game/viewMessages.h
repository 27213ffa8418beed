// The players' messages as both views keep them: one per past play, copied when the view is made.
// Internal to the game modules (C++ only).
#ifndef GAME_VIEWMESSAGES_H
#define GAME_VIEWMESSAGES_H

#include <err.h>
#include <stdlib.h>
#include <string.h>

#include "Game.h"
#include "gameDriver.h"

namespace viewmessages {

// The game after pastPlays (NULL counts as ""), as the driver replays it, telling observe of each
// play; NULL when the plays are malformed.
inline GameView replay(const char *pastPlays, PlayObserver observe, void *context) {
    const char *plays = pastPlays != nullptr ? pastPlays : "";
    return replayPlaysObserved(plays, strlen(plays), nullptr, observe, context);
}

struct Kept {
    int count;             // one message per play
    PlayerMessage *texts;  // malloc'd, each NUL-terminated; NULL when there are no plays
};

// Copies the first `plays` messages (all empty when messages is NULL), each cut to 99 characters
// so that a text without its NUL still ends. Allocation failure ends the program through err
// with status 71 and `failure`.
inline Kept keep(const PlayerMessage *messages, int plays, const char *failure) {
    Kept kept{plays, nullptr};
    if (plays == 0) return kept;
    kept.texts = static_cast<PlayerMessage *>(calloc(static_cast<size_t>(plays), sizeof(PlayerMessage)));
    if (kept.texts == nullptr) err(71, "%s", failure);
    if (messages != nullptr)
        for (int i = 0; i < plays; i++) memcpy(kept.texts[i], messages[i], strnlen(messages[i], sizeof(PlayerMessage) - 1));
    return kept;
}

// The message of play `play` (0 for the first), or NULL when the plays have no such play.
inline const char *read(const Kept &kept, int play) {
    return play >= 0 && play < kept.count ? kept.texts[play] : nullptr;
}

inline void release(Kept &kept) { free(kept.texts); }

// The PlayObserver that counts the plays into the int at context.
inline void countPlay(GameView, PlayerID, const char *, void *context) { ++*static_cast<int *>(context); }

}  // namespace viewmessages

#endif

/*
 * Expands the header's rows twice, first into the keys and then into the table that points to
 * them.
 */
#include "games/hix/HixMusic.h"

namespace hix {

#define HIX_MUSIC_DEFINE(name, file) const framework::MusicId HixMusic::name(#name);
HIX_MUSIC_ROWS(HIX_MUSIC_DEFINE)
#undef HIX_MUSIC_DEFINE

#define HIX_MUSIC_TRACK(name, file) Track{&name, name##_FILE},
decltype(HixMusic::ALL) HixMusic::ALL = {HIX_MUSIC_ROWS(HIX_MUSIC_TRACK)};
#undef HIX_MUSIC_TRACK

} // namespace hix

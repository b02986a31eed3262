#pragma once

#include "hixsynth/AudioBuffer.h"
#include "hixsynth/RenderReport.h"
#include "hixsynth/Song.h"

namespace hixsynth {

// Renders a song to stereo. A looping song is exactly its order's length and joins end to start without
// a seam: notes and effect tails that run past the end re-enter at the start, and the effects run a lap
// ahead so their state at the end is the state the start needs. A song that does not loop gets its tail.
class SongRenderer {
public:
    static AudioBuffer render(const Song& song, RenderReport& report);

    // Bounds the work a song can ask for.
    static constexpr double kMaxNoteSeconds = 4000;
    static constexpr size_t kMaxNotes = 20000;
};

} // namespace hixsynth

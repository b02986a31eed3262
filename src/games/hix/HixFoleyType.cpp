/*
 * Expands the row table twice, first into the definition of each kind and then into ALL, pairing
 * each kind's name with its address in the same order.
 */
#include "games/hix/HixFoleyType.h"

#include "games/hix/resources/HixSounds.h"

namespace hix {

using framework::FoleyFlags;

#define HIX_FOLEY_TYPE_DEFINE(name, pitch, flags, ...)                                                       \
    const framework::FoleyType HixFoleyType::name(pitch, {__VA_ARGS__}, FoleyFlags(flags));
HIX_FOLEY_TYPE_ROWS(HIX_FOLEY_TYPE_DEFINE)
#undef HIX_FOLEY_TYPE_DEFINE

#define HIX_FOLEY_TYPE_ENTRY(name, ...) Entry{#name, &name},
decltype(HixFoleyType::ALL) HixFoleyType::ALL = {HIX_FOLEY_TYPE_ROWS(HIX_FOLEY_TYPE_ENTRY)};
#undef HIX_FOLEY_TYPE_ENTRY

} // namespace hix

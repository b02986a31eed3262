#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace framework {

class FontInst;
class ImageInst;

// Text and image helpers.
class Utils {
public:
    static constexpr double ALIGN_NONE = -2;
    static constexpr double ALIGN_LEFT = -1;
    static constexpr double ALIGN_TOP = -1;
    static constexpr double ALIGN_CENTER = 0;
    static constexpr double ALIGN_RIGHT = 1;
    static constexpr double ALIGN_BOTTOM = 1;
    static constexpr double JUSTIFY_LEFT = -1;
    static constexpr double JUSTIFY_CENTER = 0;
    static constexpr double JUSTIFY_RIGHT = 1;

    // A new one-cel image holding the text wrapped to the width of bounds and drawn with the font,
    // lines placed by the justification (any value but left and right centres); null when there is
    // nothing to draw: no font, an empty text, bounds of width or height 0, or an image whose width
    // or height truncates to 0 or less. Throws an Error for an image beyond the largest bitmap.
    static std::unique_ptr<ImageInst> createStringImage(const std::string& str,
                                                        const std::shared_ptr<FontInst>& font,
                                                        const platform::Rectangle& bounds,
                                                        double justification);
    // The lines createStringImage draws: source lines at every run of line breaks, each filled
    // word by word while a word fits strictly within the bounds' width.
    static std::vector<std::string> splitText(const std::string& str, const FontInst* font,
                                              const platform::Rectangle& bounds);

    // Moves the target's corner against the anchor; its size stays.
    static void align(platform::Rectangle& targetBounds, const platform::Rectangle& anchorBounds,
                      double hAlign = ALIGN_CENTER, double vAlign = ALIGN_CENTER);

    // A new one-cel image holding, for each index, the source rectangle of the image's current
    // cel copied to the destination point, later pieces replacing earlier ones; the image spans
    // the pieces and the origin. Null when that area is empty. Throws an ArgumentError when the
    // three lists differ in length, an Error for an image beyond the largest bitmap.
    static std::unique_ptr<ImageInst> createMergedImage(const std::vector<const ImageInst*>& images,
                                                        const std::vector<platform::Rectangle>& sourceRects,
                                                        const std::vector<platform::Point>& destPoints);

    // The decimal digits, least significant first; a negative number adds one 0 for its sign.
    static std::vector<int32_t> getDigits(int32_t input);

    // UTF-8 to UTF-16 code units; each byte of a malformed sequence becomes U+FFFD.
    static std::u16string toUTF16(std::string_view text);
    // UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
    static std::string toUTF8(std::u16string_view text);
};

} // namespace framework

#pragma once

#include <cstdint>
#include <memory>

namespace framework {
class FontInst;
class ImageInst;
class ImageManager;
} // namespace framework

namespace hix {

// The plant picture of each seed kind and how packets of two sizes place it. The explode-o-nut is a
// wall-nut tinted red wherever it is drawn.
class SeedPicture {
public:
    // Where a packet picture puts the plant: its top-left corner and the plant's own scale.
    struct Placement {
        double x;
        double y;
        double factor;
    };

    // The picture id of the kind; the peashooter's for a kind without one.
    static const char* ImageId(int32_t theSeedType);
    // A new instance of the kind's picture, tinted red for the explode-o-nut, times theAlpha.
    static std::unique_ptr<framework::ImageInst> MakePlantImage(framework::ImageManager& theImages,
                                                                int32_t theSeedType, double theAlpha = 1);
    // The large packet (awards and vase drops) and the seed bank's packet.
    static Placement LargePacket(int32_t theSeedType);
    static Placement BankPacket(int32_t theSeedType);

    // A transparent picture of the background image's size: the background, then the plant at the
    // placement. The caller writes the cost on it.
    static std::unique_ptr<framework::ImageInst> ComposePacket(framework::ImageManager& theImages,
                                                               const char* theBackgroundId,
                                                               int32_t theSeedType,
                                                               const Placement& thePlacement);
};

} // namespace hix

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/fonts/ByteFontFormat.h"
#include "framework/resources/fonts/FontDescriptor.h"

namespace framework {

// A font in the binary format. Each layer names its atlas by image id, fetched from the image
// manager when the font is built.
class ByteFontDescriptor : public FontDescriptor {
public:
    // The image ids are kept as given and not used; the catalogue passes none.
    explicit ByteFontDescriptor(std::vector<uint8_t> bytes, std::vector<std::string> imageIds = {});

    // Reads the bytes from their start on every call. Damaged bytes throw a FontFormatError, an
    // atlas id the image manager lacks its "Image '<id>' is not loaded.".
    std::shared_ptr<FontData> createFontData(AppBase& app) override;

    // The layers, metrics and glyph table of a font read from its bytes, without atlas or glyph
    // images.
    static std::shared_ptr<FontData> layoutOf(const ByteFontFile& file);

private:
    std::vector<uint8_t> mBytes;
    std::vector<std::string> mImageIds;
};

} // namespace framework

/*
 * Builds a font by running a list of text commands and then cutting glyph images from one picture
 * per layer. readDescription parses the text and sends each command, by its first word, to a cmd
 * method; these fill mData and mDefines through the shared argument helpers. Commands run in text
 * order, so a Define or CreateLayer must precede the commands that use its name. createFontData
 * adds the images afterwards, when the glyph rectangles of every layer are complete.
 */
#include "framework/resources/fonts/TXTFontDescriptor.h"

#include <cmath>
#include <cstdint>

#include "platform/Error.h"
#include "platform/Numbers.h"

#include "framework/parsers/desc/DescriptionParser.h"
#include "framework/parsers/desc/SingleDataElement.h"
#include "framework/resources/fonts/FontFormatError.h"
#include "framework/utils/Utils.h"

namespace framework {

namespace {

// The cast is unchecked: readDescription has already made sure that the command is not empty and
// starts with a word.
const std::string& commandName(const ListDataElement& command) {
    return static_cast<const SingleDataElement&>(*command.mElements.front()).mString;
}

// Index 0 is the command's name, so arguments count from 1. Past the end the result is null, which
// the callers turn into an error of their own.
const DataElement* argument(const ListDataElement& command, size_t index) {
    return index < command.mElements.size() ? command.mElements[index].get() : nullptr;
}

// Accepts null so that an error message can also quote an argument that is absent.
std::string textOf(const DataElement* element) {
    return element ? element->toString() : "null";
}

// The word an argument must be.
const std::string& wordArg(const ListDataElement& command, size_t index, const char* what) {
    // A cast of null gives null, so an absent argument and a list end in the same error.
    const auto* word = dynamic_cast<const SingleDataElement*>(argument(command, index));
    if (!word) {
        throw FontFormatError(commandName(command) + " needs a " + what + " as argument " +
                              std::to_string(index) + ", not " + textOf(argument(command, index)));
    }
    return word->mString;
}

// A decimal number making up the whole text of the element.
double numberOf(const DataElement* element, const std::string& context) {
    // The view below points into this string, which must outlive it. The sign is cut from the view
    // alone, so "+12" is parsed as 12 while an error still quotes the text as written.
    std::string text = textOf(element);
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::optional<double> value = platform::parseFiniteDecimal(digits);
    if (!element || !value) {
        throw FontFormatError(context + " needs a number, not " + text);
    }
    return *value;
}

double numberArg(const ListDataElement& command, size_t index) {
    return numberOf(argument(command, index), commandName(command));
}

// A character is the first code unit of a word; a list, which the text form would turn into its
// "[", is a slip of the description.
char16_t characterOf(const DataElement& element, const std::string& context) {
    const auto* word = dynamic_cast<const SingleDataElement*>(&element);
    // A list and an empty word both leave this empty and fail below. A longer word is accepted:
    // "AB" gives 'A'.
    std::u16string units = word ? Utils::toUTF16(word->mString) : std::u16string();
    if (units.empty()) {
        throw FontFormatError(context + " needs a character, not " + element.toString());
    }
    return units.front();
}

// The first count numbers of a list element, such as a rectangle's four.
std::vector<double> numbersOf(const DataElement& element, size_t count, const std::string& context) {
    const auto* list = dynamic_cast<const ListDataElement*>(&element);
    // Only too few elements are a fault; with a count of 4, a fifth element is ignored and not
    // even checked to be a number.
    if (!list || list->mElements.size() < count) {
        throw FontFormatError(context + " needs a list of " + std::to_string(count) + " numbers, not " +
                              element.toString());
    }
    std::vector<double> numbers;
    for (size_t i = 0; i < count; ++i) {
        numbers.push_back(numberOf(list->mElements[i].get(), context));
    }
    return numbers;
}

// A picture whose file name has its first "_" as its first or last character is an alpha picture:
// its red channel is the opacity of white glyphs.
bool isAlphaImage(const std::string& imageId) {
    // Folders are cut off first, so an underscore in a folder name does not count. "img/_glyphs"
    // and "glyphs_" are alpha pictures; "my_glyphs_" is not, as its first underscore is at index
    // 2, nor is "glyphs_.png", where the extension follows it.
    std::string name = imageId.substr(imageId.rfind('/') == std::string::npos ? 0 : imageId.rfind('/') + 1);
    size_t underscore = name.find('_');
    return underscore != std::string::npos && (underscore == 0 || underscore == name.size() - 1);
}

} // namespace

TXTFontDescriptor::TXTFontDescriptor(std::string fontClazz, std::vector<BitmapAsset> imageClazzes)
    : mFontClazz(std::move(fontClazz)), mImageClazzes(std::move(imageClazzes)) {}

// The names are matched exactly, including case. A new command needs its row here as well as its
// method.
const std::map<std::string, TXTFontDescriptor::Command>& TXTFontDescriptor::handlers() {
    static const std::map<std::string, Command> table = {
        {"Define", &TXTFontDescriptor::cmdDefine},
        {"SetDefaultPointSize", &TXTFontDescriptor::cmdSetDefaultPointSize},
        {"CreateLayer", &TXTFontDescriptor::cmdCreateLayer},
        {"LayerSetImage", &TXTFontDescriptor::cmdLayerSetImage},
        {"LayerSetAscent", &TXTFontDescriptor::cmdLayerSetAscent},
        {"LayerSetAscentPadding", &TXTFontDescriptor::cmdLayerSetAscentPadding},
        {"LayerSetLineSpacingOffset", &TXTFontDescriptor::cmdLayerSetLineSpacingOffset},
        {"LayerSetPointSize", &TXTFontDescriptor::cmdLayerSetPointSize},
        {"LayerSetColorMult", &TXTFontDescriptor::cmdLayerSetColorMult},
        {"LayerSetImageMap", &TXTFontDescriptor::cmdLayerSetImageMap},
        {"LayerSetCharWidths", &TXTFontDescriptor::cmdLayerSetCharWidths},
        {"LayerSetCharOffsets", &TXTFontDescriptor::cmdLayerSetCharOffsets},
        {"LayerSetKerningPairs", &TXTFontDescriptor::cmdLayerSetKerningPairs},
    };
    return table;
}

// Both members are reset first, so a second run starts clean even if the previous one threw
// halfway. The cmd methods and layerArg use mData without a null check and may run only from
// inside this loop.
std::shared_ptr<FontData> TXTFontDescriptor::readDescription() {
    mDefines.clear();
    mData = std::make_shared<FontData>();
    for (const auto& command : DescriptionParser().parse(mFontClazz)) {
        // Blank commands come from doubled semicolons or a trailing space; they ask for nothing.
        if (command->mElements.empty()) {
            continue;
        }
        // commandName relies on this check for its unchecked cast, so it must come before any
        // handler runs.
        const auto* name = dynamic_cast<const SingleDataElement*>(command->mElements.front().get());
        if (!name) {
            throw FontFormatError("a command starts with the list " + command->mElements.front()->toString() +
                                  " instead of its name");
        }
        auto handler = handlers().find(name->mString);
        if (handler == handlers().end()) {
            throw platform::Error("No command mapped to '" + name->mString + "'");
        }
        (this->*handler->second)(*command);
    }
    // Hands the font over and leaves mData null, so the descriptor does not share the result with
    // its caller.
    return std::move(mData);
}

std::shared_ptr<FontData> TXTFontDescriptor::createFontData(AppBase&) {
    std::shared_ptr<FontData> data = readDescription();
    // The position in layerList selects the picture, so the order of the CreateLayer commands must
    // match the order of the pictures given.
    for (size_t i = 0; i < data->layerList.size(); ++i) {
        buildLayerImages(*data->layerList[i], i);
    }
    return data;
}

void TXTFontDescriptor::buildLayerImages(FontLayer& layer, size_t index) const {
    if (layer.mImageId.empty()) {
        throw FontFormatError("layer '" + layer.mLayerName + "' has no LayerSetImage");
    }
    if (index >= mImageClazzes.size() || !mImageClazzes[index]) {
        throw FontFormatError("layer '" + layer.mLayerName + "' (layer " + std::to_string(index) +
                              ") has no picture: " + std::to_string(mImageClazzes.size()) + " given");
    }
    platform::Bitmap picture = mImageClazzes[index]();
    // Starts as opaque white. For an alpha picture only the alpha channel is then replaced, so a
    // pixel with red 128 becomes white at alpha 128; any other picture is copied over with its own
    // colours.
    platform::Bitmap atlas(picture.width(), picture.height(), true, 0xFFFFFFFF);
    if (isAlphaImage(layer.mImageId)) {
        atlas.copyChannel(picture, picture.rect(), 0, 0, platform::Channel::Red, platform::Channel::Alpha);
    } else {
        atlas.copyPixels(picture, picture.rect(), 0, 0);
    }
    // Fills the gaps with empty glyphs: a table holding only 'A' (65) grows to the 66 entries 0 to
    // 65. The counter is wider than char16_t because the length can be 65536, which a 16-bit
    // counter would never reach.
    size_t length = layer.tableLength();
    for (size_t code = 0; code < length; ++code) {
        layer.getCharData(static_cast<char16_t>(code));
    }
    layer.cutGlyphImages(atlas, 0xFFFFFFFF);
    // Set here because the atlas is local and mImage is not filled, which leaves
    // FontLayer::height() no image to take a height from.
    layer.mHeight = atlas.height();
}

// Finds the layer by argument 1, so the layer commands carry their own values from argument 2 on.
FontLayer& TXTFontDescriptor::layerArg(const ListDataElement& command) const {
    const std::string& name = wordArg(command, 1, "layer name");
    auto it = mData->layerMap.find(name);
    if (it == mData->layerMap.end()) {
        throw FontFormatError(commandName(command) + " names layer '" + name +
                              "', which no CreateLayer made");
    }
    return *it->second;
}

const ListDataElement& TXTFontDescriptor::listArg(const ListDataElement& command, size_t index,
                                                  size_t count) const {
    const DataElement* element = argument(command, index);
    // A word is looked up once only: if its definition is itself a word, the list cast below
    // fails. The returned list belongs to the command or to mDefines, so it is to be used while
    // the command runs and not kept.
    if (const auto* word = dynamic_cast<const SingleDataElement*>(element)) {
        auto defined = mDefines.find(word->mString);
        if (defined == mDefines.end()) {
            throw FontFormatError(commandName(command) + " names the list '" + word->mString +
                                  "', which no Define made");
        }
        element = defined->second.get();
    }
    const auto* list = dynamic_cast<const ListDataElement*>(element);
    if (!list) {
        throw platform::Error("Unable to lookup list using element " + textOf(element));
    }
    if (list->mElements.size() < count) {
        throw FontFormatError(commandName(command) + " has " + std::to_string(count) +
                              " characters but only " + std::to_string(list->mElements.size()) + " values");
    }
    return *list;
}

TXTFontDescriptor::GlyphLists TXTFontDescriptor::glyphLists(const ListDataElement& command) const {
    FontLayer& layer = layerArg(command);
    // A count of 0 accepts a list of any length here; its size then becomes the least number of
    // values. Three characters with four values pass, and the fourth value is unused.
    const ListDataElement& characters = listArg(command, 2, 0);
    return {layer, characters, listArg(command, 3, characters.mElements.size())};
}

void TXTFontDescriptor::cmdDefine(const ListDataElement& command) {
    const std::string& name = wordArg(command, 1, "name");
    const auto& elements = command.mElements;
    if (elements.size() < 3) {
        throw FontFormatError("Define " + name + " has no value");
    }
    // Any kind of element is stored, and its type is checked only when a command uses it. Defining
    // a name again replaces the list for later commands; earlier ones have already copied their
    // numbers into the glyphs.
    mDefines[name] = elements[2];
}

void TXTFontDescriptor::cmdSetDefaultPointSize(const ListDataElement& command) {
    // Sets the size of the font as a whole, whereas LayerSetPointSize sets that of one layer.
    mData->mPointSize = numberArg(command, 1);
}

void TXTFontDescriptor::cmdCreateLayer(const ListDataElement& command) {
    auto layer = std::make_unique<FontLayer>();
    layer->mLayerName = wordArg(command, 1, "layer name");
    // The map only points to the layer, which layerList owns, so the pointer is taken before the
    // move. With a repeated name the earlier layer stays in the list and still takes up a picture,
    // but later commands reach the new one.
    mData->layerMap[layer->mLayerName] = layer.get();
    mData->layerList.push_back(std::move(layer));
}

void TXTFontDescriptor::cmdLayerSetImage(const ListDataElement& command) {
    FontLayer& layer = layerArg(command);
    layer.mImageId = wordArg(command, 2, "file name");
}

void TXTFontDescriptor::cmdLayerSetAscent(const ListDataElement& command) {
    layerArg(command).mAscent = numberArg(command, 2);
}

void TXTFontDescriptor::cmdLayerSetAscentPadding(const ListDataElement& command) {
    layerArg(command).mAscentPadding = numberArg(command, 2);
}

void TXTFontDescriptor::cmdLayerSetLineSpacingOffset(const ListDataElement& command) {
    layerArg(command).mLineSpacingOffset = numberArg(command, 2);
}

void TXTFontDescriptor::cmdLayerSetPointSize(const ListDataElement& command) {
    layerArg(command).mPointSize = numberArg(command, 2);
}

void TXTFontDescriptor::cmdLayerSetColorMult(const ListDataElement& command) {
    FontLayer& layer = layerArg(command);
    double value = numberArg(command, 2);
    // Rejects fractions and anything outside the joint signed and unsigned 32-bit range before the
    // conversion. The unsigned form 4278190335 is stored as -16776961, the same 32 bits.
    if (value != std::trunc(value) || value < INT32_MIN || value > UINT32_MAX) {
        throw FontFormatError("LayerSetColorMult needs a packed colour from -2147483648 to 4294967295, not " +
                              platform::formatNumber(value));
    }
    layer.mColorMult = platform::toInt32(value);
}

void TXTFontDescriptor::cmdLayerSetImageMap(const ListDataElement& command) {
    GlyphLists lists = glyphLists(command);
    for (size_t i = 0; i < lists.characters.mElements.size(); ++i) {
        char16_t code = characterOf(*lists.characters.mElements[i], commandName(command));
        std::vector<double> r = numbersOf(*lists.values.mElements[i], 4, commandName(command));
        // The list holds x, y, width and height in atlas pixels: 'A' with 10, 0, 8, 12 takes 8 x
        // 12 pixels starting at (10, 0). getCharData makes the glyph if needed, so the glyph
        // commands of a layer may come in any order.
        lists.layer.getCharData(code).mImageRect = {r[0], r[1], r[2], r[3]};
    }
}

void TXTFontDescriptor::cmdLayerSetCharWidths(const ListDataElement& command) {
    GlyphLists lists = glyphLists(command);
    for (size_t i = 0; i < lists.characters.mElements.size(); ++i) {
        char16_t code = characterOf(*lists.characters.mElements[i], commandName(command));
        // Characters and values are paired by index: 'A', 'B' with 7, 9 gives A width 7 and B
        // width 9. If a character is listed twice, its last value stays.
        lists.layer.getCharData(code).mWidth =
            numberOf(lists.values.mElements[i].get(), commandName(command));
    }
}

void TXTFontDescriptor::cmdLayerSetCharOffsets(const ListDataElement& command) {
    GlyphLists lists = glyphLists(command);
    for (size_t i = 0; i < lists.characters.mElements.size(); ++i) {
        char16_t code = characterOf(*lists.characters.mElements[i], commandName(command));
        std::vector<double> offset = numbersOf(*lists.values.mElements[i], 2, commandName(command));
        // Two numbers, x then y, kept apart from the rectangle: they do not affect which pixels
        // are cut.
        lists.layer.getCharData(code).mOffset = {offset[0], offset[1]};
    }
}

void TXTFontDescriptor::cmdLayerSetKerningPairs(const ListDataElement& command) {
    GlyphLists lists = glyphLists(command);
    for (size_t i = 0; i < lists.characters.mElements.size(); ++i) {
        // Here an element holds two characters, so characterOf, which keeps only the first, does
        // not serve. Code units after the second are ignored.
        std::u16string pair = Utils::toUTF16(lists.characters.mElements[i]->toString());
        if (pair.size() < 2) {
            throw FontFormatError(commandName(command) + " needs two characters in a pair, not " +
                                  lists.characters.mElements[i]->toString());
        }
        double offset = numberOf(lists.values.mElements[i].get(), commandName(command));
        // Stored with the first character under the second: "AV" with -1 puts -1 under 'V' in the
        // glyph of 'A'. The glyph of 'V' is neither changed nor created.
        lists.layer.getCharData(pair[0]).mKerningOffsets[pair[1]] = offset;
    }
}

} // namespace framework

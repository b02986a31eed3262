#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Loader.h"
#include "platform/web/WebPage.h"

namespace platform {

// Loads files of the data folder with the page's fetch. The page's answers are posted to the
// runtime's queue and so reach the request between frames, in the order they came.
class WebLoader : public Loader {
public:
    WebLoader(WebPage& page, EventQueue& queue, std::string dataUrl);
    std::shared_ptr<LoadRequest> load(const std::string& path, LoadRequest::Kind kind) override;

    // From the page.
    void progress(int id, double loaded, double total);
    void done(int id, std::vector<uint8_t> bytes);
    void failed(int id, const std::string& problem);

private:
    WebPage& mPage;
    EventQueue& mQueue;
    std::string mDataUrl;
    int mNextId = 1;
    std::map<int, std::shared_ptr<LoadRequest>> mPending;
};

// The URL of a file of the data folder: the folder's URL and the path, every byte outside the
// plain characters of a URL path percent-encoded.
std::string dataFileUrl(const std::string& dataUrl, std::string_view path);

} // namespace platform

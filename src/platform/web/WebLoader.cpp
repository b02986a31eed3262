/*
 * Turns load requests into fetches by the page and the page's answers into queued reports. load
 * files each request under a new id, by which the answers find it; done and failed also remove it,
 * so anything later under that id is ignored. The queued reports hold the request themselves and
 * do not need the map. dataFileUrl builds the addresses, for songs as well.
 */
#include "platform/web/WebLoader.h"

#include <algorithm>
#include <cmath>

#include "platform/Paths.h"

namespace platform {

WebLoader::WebLoader(WebPage& page, EventQueue& queue, std::string dataUrl)
    : mPage(page), mQueue(queue), mDataUrl(std::move(dataUrl)) {}

std::shared_ptr<LoadRequest> WebLoader::load(const std::string& path, LoadRequest::Kind kind) {
    auto request = std::make_shared<LoadRequest>(path, kind);
    if (!isSafeRelativePath(path)) {
        // Posted instead of reported here, so the caller has the request in hand before the
        // failure arrives.
        mQueue.post([request] {
            request->reportFailure("Refused to load '" + request->path() +
                                   "': not a path inside the data folder");
        });
        return request;
    }
    int id = mNextId++;
    mPending[id] = request;
    mPage.fetch(id, dataFileUrl(mDataUrl, path));
    return request;
}

void WebLoader::progress(int id, double loaded, double total) {
    auto it = mPending.find(id);
    // Written as a negation so that NaN is dropped along with negative counts.
    if (it == mPending.end() || !(loaded >= 0)) {
        return;
    }
    // A compressed or unsized response may give no total, or one below what has arrived.
    double sane = std::isfinite(total) ? std::max(total, loaded) : loaded;
    mQueue.post([request = it->second, loaded, sane] { request->reportProgress(loaded, sane); });
}

void WebLoader::done(int id, std::vector<uint8_t> bytes) {
    auto it = mPending.find(id);
    if (it == mPending.end()) {
        return;
    }
    auto request = it->second;
    mPending.erase(it);
    mQueue.post([request, bytes = std::move(bytes)]() mutable {
        double size = static_cast<double>(bytes.size());
        // Makes the last progress match the real size: if 4096 of 4096 was reported and 5000 bytes
        // came, 5000 of 5000 goes out before the completion.
        if (request->bytesLoaded() != size || request->bytesTotal() != size) {
            request->reportProgress(size, size);
        }
        request->reportComplete(std::move(bytes));
    });
}

void WebLoader::failed(int id, const std::string& problem) {
    auto it = mPending.find(id);
    if (it == mPending.end()) {
        return;
    }
    auto request = it->second;
    mPending.erase(it);
    mQueue.post(
        [request, problem] { request->reportFailure("Error loading " + request->path() + ": " + problem); });
}

std::string dataFileUrl(const std::string& dataUrl, std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = dataUrl;
    if (!url.empty() && url.back() != '/') {
        url += '/';
    }
    // Bytes are taken unsigned so that the shift below gives an index from 0 to 15. A space (0x20)
    // becomes %20, and each byte of a UTF-8 character is encoded separately.
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~' || c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

} // namespace platform

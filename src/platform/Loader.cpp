/*
 * Reads a file in steps run from an event queue and turns the outcome into events on a shared
 * request. `load` opens the file at once but posts whatever reports, failures included, so the
 * caller holds the request before an event fires. Each step reads one chunk, reports progress and
 * posts the next; the last hands the bytes to `reportComplete`, which parses a package or keeps
 * them as they are.
 */
#include "platform/Loader.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/Error.h"
#include "platform/Paths.h"

namespace platform {

void LoadRequest::reportProgress(double loaded, double total) {
    mBytesLoaded = loaded;
    mBytesTotal = total;
    dispatchEvent(ProgressEvent(loaded, total));
}

void LoadRequest::reportComplete(std::vector<uint8_t> bytes) {
    if (mKind == Kind::Package) {
        try {
            mPackage = Package::parse(std::move(bytes), mPath);
        } catch (const Error& e) {
            // A package that does not parse ends as an ioError, after its progress has already
            // reached the full size.
            reportFailure(e.what());
            return;
        }
    } else {
        mBytes = std::move(bytes);
    }
    // Set before the dispatch, so a listener that asks `done()` or takes the result sees the
    // finished state.
    mDone = true;
    dispatchEvent(Event(Event::COMPLETE));
}

void LoadRequest::reportFailure(const std::string& reason) {
    mDone = true;
    mFailed = true;
    mErrorText = reason;
    dispatchEvent(ErrorEvent(Event::IO_ERROR, reason));
}

namespace {

struct FileJob {
    std::shared_ptr<LoadRequest> request;
    std::ifstream in;
    std::vector<uint8_t> bytes;
    size_t total = 0;
};

void step(const std::shared_ptr<FileJob>& job, EventQueue& queue, size_t chunk) {
    // With a chunk of 4 and a total of 10 the steps read 4, 4 and 2. An empty file reads 0,
    // reports 0 of 0 and completes.
    size_t want = std::min(chunk, job->total - job->bytes.size());
    size_t have = job->bytes.size();
    job->bytes.resize(have + want);
    job->in.read(reinterpret_cast<char*>(job->bytes.data() + have), static_cast<std::streamsize>(want));
    if (static_cast<size_t>(job->in.gcount()) != want) {
        job->request->reportFailure("Error reading " + job->request->path() + ": file ended early");
        return;
    }
    job->request->reportProgress(static_cast<double>(job->bytes.size()), static_cast<double>(job->total));
    if (job->bytes.size() < job->total) {
        // The posted closure holds the job, and with it the open stream and the request, alive
        // between steps.
        queue.post([job, &queue, chunk] { step(job, queue, chunk); });
        return;
    }
    job->in.close();
    job->request->reportComplete(std::move(job->bytes));
}

} // namespace

// At least one byte per chunk: with 0 a step would read nothing and post itself forever.
FileLoader::FileLoader(std::filesystem::path root, EventQueue& queue, size_t chunkBytes)
    : mRoot(std::move(root)), mQueue(queue), mChunkBytes(std::max<size_t>(chunkBytes, 1)) {}

std::shared_ptr<LoadRequest> FileLoader::load(const std::string& path, LoadRequest::Kind kind) {
    auto request = std::make_shared<LoadRequest>(path, kind);
    auto file = resolveInside(mRoot, path);
    if (!file) {
        mQueue.post([request] {
            request->reportFailure("Refused to load '" + request->path() +
                                   "': not a path inside the data folder");
        });
        return request;
    }
    auto job = std::make_shared<FileJob>();
    job->request = request;
    job->in.open(*file, std::ios::binary);
    std::error_code ec;
    auto size = std::filesystem::file_size(*file, ec);
    if (!job->in || ec || std::filesystem::is_directory(*file)) {
        std::string reason = "Error opening " + path + ": " + (ec ? ec.message() : std::strerror(errno));
        mQueue.post([request, reason] { request->reportFailure(reason); });
        return request;
    }
    job->total = static_cast<size_t>(size);
    size_t chunk = kind == LoadRequest::Kind::Package ? mChunkBytes : std::max<size_t>(job->total, 1);
    // The first step reaches the queue through `this`, so the loader must live until that step has
    // run.
    mQueue.post([job, this, chunk] { step(job, mQueue, chunk); });
    return request;
}

} // namespace platform

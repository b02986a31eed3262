#pragma once

#include <string>

namespace framework {

// A song's identity: two ids are the same song only when they are the same object. The name is
// the id's text in messages and nothing more.
class MusicId {
public:
    explicit MusicId(std::string name = {}) : mName(std::move(name)) {}
    MusicId(const MusicId&) = delete;
    MusicId& operator=(const MusicId&) = delete;

    const std::string& toString() const { return mName; }

private:
    std::string mName;
};

} // namespace framework

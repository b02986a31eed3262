#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace framework {

// The application's cheats: callbacks by name, the key names a binding may use, and the bindings
// of packed key combinations (key code << 3 | the modifier flags of AppBase) to cheat names.
class CheatTable {
public:
    CheatTable();

    // A later registration under the same name replaces the earlier one.
    void registerCheat(const std::string& key, std::function<void()> callback);
    // The packed key a combination binds to: a key name alone, or names and modifiers joined by
    // "+" in any case; nothing when a piece names no key.
    std::optional<int> packKeyCombo(const std::string& combo) const;
    // Binds the combination to the cheat name; a combination naming no key binds nothing.
    void addBinding(const std::string& combo, const std::string& cheat);
    const std::map<int, std::string>& bindings() const { return mCheatBindings; }
    // Runs the cheat bound to the packed key, if the key is bound to a registered cheat.
    void run(int packed) const;

private:
    std::map<std::string, std::function<void()>> mCheats;
    std::map<int, std::string> mCheatBindings;
    std::map<std::string, int> mCodeMap;
};

} // namespace framework

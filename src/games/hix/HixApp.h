#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/AppBase.h"

namespace platform {
class LoadRequest;
class Package;
} // namespace platform

namespace framework {
class CStateManager;
class FoleyManager;
class IState;
class ParticleManager;
class Reanimator;
} // namespace framework

namespace hix {

class AwardScreen;
class Board;
class ChallengeScreen;
class DialogBox;
class OptionsDialog;
class QelAdAPI;
class SeedChooserScreen;
class UpsellScreen;

// The game's application object: mode and level, the lock and sound switches of the save record,
// the current lawn and screen widgets, the cut-scene clock, the score, the host page interface and
// the game's media managers. Every game object reads and writes its public fields directly.
//
// Ownership: the application is the owner of the board and of the screen widgets while they are
// current. They are held by shared_ptr so that code running inside one of them (a button's event,
// a continuation) can keep it alive across a state change that drops it, and so that later work
// (a continuation, a timer) holds a weak_ptr and does nothing once the object was dropped. Nothing
// but these fields keeps a board or screen for longer than one call.
class HixApp : public framework::AppBase {
public:
    static constexpr const char* APP_ID = "hix";

    static constexpr int32_t GAMEMODE_ADVENTURE = 0;
    static constexpr int32_t GAMEMODE_SURVIVAL_ENDLESS_STAGE_2 = 1;
    static constexpr int32_t GAMEMODE_SCARY_POTTER_ENDLESS = 2;

    // The board's scene values, shared with the board.
    static constexpr int32_t SCENE_LOADING = 0;
    static constexpr int32_t SCENE_MENU = 1;
    static constexpr int32_t SCENE_LEVEL_INTRO = 2;
    static constexpr int32_t SCENE_PLAYING = 3;
    static constexpr int32_t SCENE_ZOMBIES_WON = 4;
    static constexpr int32_t SCENE_AWARD = 5;
    static constexpr int32_t SCENE_CREDIT = 6;
    static constexpr int32_t SCENE_CHALLENGE = 7;
    static constexpr int32_t SCENE_CRAZY_REVA = 8;

    static constexpr int32_t BOARD_OFFSET = 148;
    static constexpr int32_t BACKGROUND_IMAGE_WIDTH = 945;

    static constexpr int32_t FIRST_LEVEL = 1;
    static constexpr int32_t LAST_LEVEL = 14;

    static constexpr const char* STATE_LOADING = "Loading";
    static constexpr const char* STATE_TITLE_SCREEN = "TitleScreen";
    static constexpr const char* STATE_MAIN_MENU = "MainMenu";
    static constexpr const char* STATE_LEVEL_INTRO = "LevelIntro";
    static constexpr const char* STATE_LAWN_VIEW = "LawnView";
    static constexpr const char* STATE_PAN_LEFT = "PanLeft";
    static constexpr const char* STATE_PAN_RIGHT = "PanRight";
    static constexpr const char* STATE_SEEDCHOOSER = "SeedChooser";
    static constexpr const char* STATE_READY_SET_START = "ReadySetStart";
    static constexpr const char* STATE_SLIDE_UI = "SlideUI";
    static constexpr const char* STATE_START_LEVEL = "StartLevel";
    static constexpr const char* STATE_SODROLL = "SodRoll";
    static constexpr const char* STATE_SHOWAWARD = "ShowAward";
    static constexpr const char* STATE_ZOMBIES_WON = "ZombiesWon";
    static constexpr const char* STATE_CRAZY_REVA = "CrazyReva";
    static constexpr const char* STATE_SURVIVAL_REPICK = "SurvivalRepick";
    static constexpr const char* STATE_OPTIONS_MENU = "OptionsMenu";
    static constexpr const char* STATE_CHALLENGE_SCREEN = "ChallengeScreen";
    static constexpr const char* STATE_DIALOG_BOX = "DialogBox";
    static constexpr const char* STATE_PLAY_LEVEL = "PlayLevel";
    static constexpr const char* STATE_UPSELL_SCREEN = "UpsellScreen";
    static constexpr const char* STATE_PAUSE_SCREEN = "PauseScreen";

    // The program's own assets (the title screen's), loaded at init.
    static constexpr const char* MAIN_PACKAGE = "main.pak";

    // The save record's keys.
    static constexpr const char* SAVE_LEVEL = "level";
    static constexpr const char* SAVE_PUZZLE_LOCKED = "puzzleLocked";
    static constexpr const char* SAVE_SURVIVAL_LOCKED = "survivalLocked";
    static constexpr const char* SAVE_SOUND_ON = "soundOn";
    static constexpr const char* SAVE_MUSIC_ON = "musicOn";

    HixApp();
    ~HixApp() override;

    // Pausing pushes the pause screen over the running state, resuming pops it. Both are
    // idempotent: a second pause does nothing, and a resume pops only the pause screen this
    // application pushed (if a state change already left it, only the audio resumes).
    void togglePause(bool isPaused) override;
    // Who holds the game paused. The host page and the pause key each hold it until they let go
    // themselves, so neither lifts the other's pause, nor the score clock's standstill with it.
    enum class PauseHolder : uint8_t { Page = 1, Key = 2 };
    // Takes or lets go of the holder's pause: the game is paused while any holder holds it.
    void HoldPause(PauseHolder theHolder, bool theHeld);
    bool HoldsPause(PauseHolder theHolder) const;
    // Resumes the music and every sound that a request to the host page paused, unless the
    // page's own pause holds by the time its answer comes: that pause's resume brings them back.
    void ResumeRequestAudio();
    // The framework's set-up, then the host interface, the animation, particle and foley
    // managers, every foley kind and the ten songs.
    void init() override;
    // The save record, the game states, the saved sound switches, the loading state, the host
    // handshake, then the framework's start.
    void start() override;

    bool IsAdventureMode() const { return mGameMode == GAMEMODE_ADVENTURE; }
    bool IsSurvivalMode() const { return mGameMode == GAMEMODE_SURVIVAL_ENDLESS_STAGE_2; }
    bool IsSurvivalEndless() const { return IsSurvivalMode(); }
    bool DaVozorUdovezEvuvu() const { return mGameMode == GAMEMODE_SCARY_POTTER_ENDLESS; }

    // Reads the save record into mSaveObject and the five fields, giving a missing or unusable
    // value its default, and stores the record back.
    void GetPlayerData();

    // The record's writers. Each changes mSaveObject and stores the whole record at once.
    void SaveSoundOn(bool soundOn);
    void SaveMusicOn(bool musicOn);
    // After the award screen's break: the level and the saved level each go up by 1.
    void SaveLevelAdvanced();
    // At the fade-out of the adventure's last level: level 1 and both modes unlocked.
    void SaveAdventureFinished();

    framework::Reanimator& reanimator() { return *mReanimator; }
    framework::ParticleManager& particleManager() { return *mParticleManager; }
    framework::FoleyManager& foleyManager() { return *mFoleyManager; }

    // Binds a state the application does not own (tests and tools); it must outlive its binding.
    void bindState(const std::string& id, framework::IState* state);
    // Whether a state object is bound to the id (later parts of the game bind theirs).
    bool HasState(const std::string& id) const { return mBoundStates.count(id) > 0; }
    // The pause screen is on the state stack.
    bool IsPauseScreenShown() const;
    // The main package once it has loaded; none before, or when it failed.
    std::shared_ptr<platform::Package> mainPackage() const;
    // Why the main package failed to load; none while it loads and once it has.
    std::optional<std::string> mainPackageProblem() const;

    std::shared_ptr<Board> mBoard;
    int32_t mLevel = 0;
    int32_t mGameMode = 0;
    nlohmann::json mSaveObject = nlohmann::json::object();
    bool mPuzzleLocked = false;
    bool mSurvivalLocked = false;
    bool mSoundOn = false;
    bool mMusicOn = false;
    bool mUpsellOn = false;
    std::string mUpsellLink;
    int32_t mCutsceneTime = 0;
    int32_t mSodTime = 0;
    bool mPlacedZombies = false;
    bool mShowedCrazyRevaVuzuzodiduz = false;
    int32_t mTotalZombiesKilled = 0;
    // A game announced to the host page that has not been ended yet (HostGame).
    bool mGameAnnounced = false;
    std::shared_ptr<SeedChooserScreen> mSeedChooserScreen;
    std::shared_ptr<OptionsDialog> mOptionsMenu;
    std::shared_ptr<DialogBox> mDialogBox;
    std::shared_ptr<AwardScreen> mAwardScreen;
    std::shared_ptr<UpsellScreen> mUpsellScreen;
    std::shared_ptr<ChallengeScreen> mChallengeScreen;
    std::unique_ptr<QelAdAPI> adAPI;

protected:
    // The pause key takes its own pause, or lets go of it.
    void globalPause() override;

private:
    void bindStates();
    // Keeps the pause screen and the paused flag together: a state change made while paused (a
    // page's continuation) leaves the pause screen, which comes back before the next update, and
    // the music or sounds the new state started are paused with the rest.
    void keepPauseScreen();
    bool isPauseScreenOnTop() const;

    std::unique_ptr<framework::Reanimator> mReanimator;
    std::unique_ptr<framework::ParticleManager> mParticleManager;
    std::unique_ptr<framework::FoleyManager> mFoleyManager;
    std::vector<std::unique_ptr<framework::IState>> mStates;
    std::set<std::string> mBoundStates;
    const framework::CStateManager* mStateStack = nullptr;
    framework::IState* mPauseState = nullptr;
    // The PauseHolder bits of those holding the game paused.
    uint8_t mPauseHolders = 0;
    std::shared_ptr<platform::LoadRequest> mMainRequest;
};

} // namespace hix

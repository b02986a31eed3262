/*
 * Sets up the game, runs its states and keeps its pause and its save record. init builds the
 * managers and begins loading the main package; start then reads the record, binds the states and
 * enters the first one, so init has to run before it. Pause requests meet in a set of holder bits
 * that drives both the base class's paused flag and the pause screen on the state stack, and an
 * update hook brings those two back together when a state change parts them. The save methods edit
 * one JSON object and store it whole.
 */
#include "games/hix/HixApp.h"

#include <algorithm>

#include "platform/Loader.h"
#include "platform/Runtime.h"

#include "framework/resources/ResourceManager.h"
#include "framework/resources/foley/FoleyManager.h"
#include "framework/resources/music/MusicManager.h"
#include "framework/resources/particles/ParticleManager.h"
#include "framework/resources/reanimator/Reanimator.h"
#include "framework/resources/sound/SoundManager.h"
#include "framework/states/CStateManager.h"
#include "framework/states/IState.h"

#include "games/hix/HixFoleyType.h"
#include "games/hix/HixMusic.h"
#include "games/hix/QelAdAPI.h"
#include "games/hix/SaveRecord.h"
#include "games/hix/resources/HixResources.h"
#include "games/hix/states/loading/LoadingState.h"
#include "games/hix/states/loading/TitleScreenState.h"
#include "games/hix/states/mainmenu/MainMenuState.h"
#include "games/hix/states/playing/ChallengeScreenState.h"
#include "games/hix/states/playing/ChooseSeedsState.h"
#include "games/hix/states/playing/CrazyRevaState.h"
#include "games/hix/states/playing/DialogState.h"
#include "games/hix/states/playing/LawnViewState.h"
#include "games/hix/states/playing/LevelIntroState.h"
#include "games/hix/states/playing/OptionsMenuState.h"
#include "games/hix/states/playing/PanLeftState.h"
#include "games/hix/states/playing/PanRightState.h"
#include "games/hix/states/playing/PauseState.h"
#include "games/hix/states/playing/PlayLevelState.h"
#include "games/hix/states/playing/ReadySetStartState.h"
#include "games/hix/states/playing/ShowAwardState.h"
#include "games/hix/states/playing/SlideUIState.h"
#include "games/hix/states/playing/SodRollState.h"
#include "games/hix/states/playing/StartLevelState.h"
#include "games/hix/states/playing/SurvivalRepickState.h"
#include "games/hix/states/playing/UpsellScreenState.h"
#include "games/hix/states/playing/ZombiesWonState.h"

namespace hix {

namespace {

using StateFactory = std::unique_ptr<framework::IState> (*)(HixApp&);

// Each instantiation is a plain function whose address fits StateFactory, so a state class needs
// only a constructor that takes HixApp&.
template <class State>
std::unique_ptr<framework::IState> make(HixApp& app) {
    return std::make_unique<State>(app);
}

struct StateRow {
    const char* id;
    // Null while the state's class is not built yet: its id stays unbound.
    StateFactory factory;
};

// The game's states in binding order; a state joins the game by naming its class in its row.
const StateRow kStates[] = {
    {.id = HixApp::STATE_LOADING, .factory = make<LoadingState>},
    {.id = HixApp::STATE_TITLE_SCREEN, .factory = make<TitleScreenState>},
    {.id = HixApp::STATE_MAIN_MENU, .factory = make<MainMenuState>},
    {.id = HixApp::STATE_LEVEL_INTRO, .factory = make<LevelIntroState>},
    {.id = HixApp::STATE_LAWN_VIEW, .factory = make<LawnViewState>},
    {.id = HixApp::STATE_PAN_LEFT, .factory = make<PanLeftState>},
    {.id = HixApp::STATE_PAN_RIGHT, .factory = make<PanRightState>},
    {.id = HixApp::STATE_SEEDCHOOSER, .factory = make<ChooseSeedsState>},
    {.id = HixApp::STATE_READY_SET_START, .factory = make<ReadySetStartState>},
    {.id = HixApp::STATE_SLIDE_UI, .factory = make<SlideUIState>},
    {.id = HixApp::STATE_START_LEVEL, .factory = make<StartLevelState>},
    {.id = HixApp::STATE_SODROLL, .factory = make<SodRollState>},
    {.id = HixApp::STATE_SHOWAWARD, .factory = make<ShowAwardState>},
    {.id = HixApp::STATE_ZOMBIES_WON, .factory = make<ZombiesWonState>},
    {.id = HixApp::STATE_CRAZY_REVA, .factory = make<CrazyRevaState>},
    {.id = HixApp::STATE_SURVIVAL_REPICK, .factory = make<SurvivalRepickState>},
    {.id = HixApp::STATE_OPTIONS_MENU, .factory = make<OptionsMenuState>},
    {.id = HixApp::STATE_CHALLENGE_SCREEN, .factory = make<ChallengeScreenState>},
    {.id = HixApp::STATE_DIALOG_BOX, .factory = make<DialogState>},
    {.id = HixApp::STATE_PLAY_LEVEL, .factory = make<PlayLevelState>},
    {.id = HixApp::STATE_UPSELL_SCREEN, .factory = make<UpsellScreenState>},
    {.id = HixApp::STATE_PAUSE_SCREEN, .factory = make<PauseState>},
};
// A row with a null factory still counts; adding or removing a row means changing this number too.
static_assert(std::size(kStates) == 22);

} // namespace

HixApp::HixApp() : AppBase(APP_ID) {}

// Members are destroyed in reverse order of declaration, so without these resets the states and
// media managers, declared last, would go before the board and the screens.
HixApp::~HixApp() {
    // The lawn and the screens first: they may still reach the managers and states below.
    mBoard.reset();
    mSeedChooserScreen.reset();
    mOptionsMenu.reset();
    mDialogBox.reset();
    mAwardScreen.reset();
    mUpsellScreen.reset();
    mChallengeScreen.reset();
}

void HixApp::init() {
    if (isInitialized()) {
        return;
    }
    AppBase::init();
    // Only constructed here; its own init waits for start, after the states are bound.
    adAPI = std::make_unique<QelAdAPI>(*this);
    mReanimator = std::make_unique<framework::Reanimator>(this);
    mParticleManager = std::make_unique<framework::ParticleManager>(this);
    mFoleyManager = std::make_unique<framework::FoleyManager>(this);
    for (const auto& entry : HixFoleyType::ALL) {
        mFoleyManager->loadFoley(*entry.type);
    }
    // The songs wait while the program's own files load (the title screen lets them go once the
    // library is in), so they never slow the start; one that is played streams at once.
    platform::Runtime::current().audio().holdSongs(true);
    for (const auto& track : HixMusic::ALL) {
        musicManager().registerMusic(*track.id, track.file);
    }
    // The hook captures this, and does nothing until bindStates has set mPauseState.
    addUpdateHook([this] { keepPauseScreen(); });
    resourceManager().setRootFactory([](std::shared_ptr<platform::Package> package) {
        return std::make_shared<HixResources>(std::move(package));
    });
    mMainRequest = platform::Runtime::current().loader().loadPackage(MAIN_PACKAGE);
    mMainRequest->addEventListener(platform::Event::IO_ERROR, [](const platform::Event& e) {
        log(std::string("Unable to load the program's own assets '") + MAIN_PACKAGE +
                "': " + static_cast<const platform::ErrorEvent&>(e).text,
            "ERROR");
        // No title will come: what the screen says instead must show, not the page's loader.
        platform::Runtime::current().revealDisplay();
    });
}

// The failed check is separate from done, so a request that ended in failure gives null and not a
// package. Before init there is no request, which also gives null.
std::shared_ptr<platform::Package> HixApp::mainPackage() const {
    return mMainRequest && mMainRequest->done() && !mMainRequest->failed() ? mMainRequest->package()
                                                                           : nullptr;
}

std::optional<std::string> HixApp::mainPackageProblem() const {
    if (!mMainRequest || !mMainRequest->failed()) {
        return std::nullopt;
    }
    return mMainRequest->errorText();
}

// The order matters: the stack pointer serves the pause checks, the record must be read before the
// two switches are tested, and the states must be bound before one is entered. The cast to a
// reference throws std::bad_cast if the state manager is of another type.
void HixApp::start() {
    mStateStack = &dynamic_cast<framework::CStateManager&>(stateManager());
    GetPlayerData();
    bindStates();
    if (!mSoundOn) {
        soundManager().mute();
    }
    if (!mMusicOn) {
        musicManager().mute();
    }
    // With a null factory in its row the loading state would be unbound, and the start goes on
    // without entering it.
    if (HasState(STATE_LOADING)) {
        stateManager().changeState(STATE_LOADING);
    }
    adAPI->init();
    AppBase::start();
}

// mStates owns the objects and the manager gets raw pointers. Growth of the vector moves the
// unique_ptrs but not the states they point to, so the pointers bound earlier stay valid.
void HixApp::bindStates() {
    for (const StateRow& row : kStates) {
        if (!row.factory) {
            continue;
        }
        mStates.push_back(row.factory(*this));
        bindState(row.id, mStates.back().get());
        // Comparing through std::string compares the text; two const char* would compare
        // addresses.
        if (row.id == std::string(STATE_PAUSE_SCREEN)) {
            mPauseState = mStates.back().get();
        }
    }
}

void HixApp::bindState(const std::string& id, framework::IState* state) {
    stateManager().bindState(id, state);
    mBoundStates.insert(id);
}

// Looks through the whole stack, so a pause screen covered by another state still counts as shown
// and is not pushed twice. isPauseScreenOnTop is the stricter test, used before popping.
bool HixApp::IsPauseScreenShown() const {
    if (!mStateStack) {
        return false;
    }
    const auto& stack = mStateStack->stackedStates();
    return mPauseState && std::find(stack.begin(), stack.end(), mPauseState) != stack.end();
}

bool HixApp::isPauseScreenOnTop() const {
    if (!mStateStack) {
        return false;
    }
    const auto& stack = mStateStack->stackedStates();
    return mPauseState && !stack.empty() && stack.back() == mPauseState;
}

// The paused flag and the screen are checked separately, so a call repairs whichever half is out
// of step. Without a bound pause state the game still pauses, just with no screen. On a resume
// with another state above the pause screen, nothing is popped here; keepPauseScreen does it once
// that screen is on top.
void HixApp::togglePause(bool isPaused) {
    if (isPaused) {
        if (!AppBase::isPaused()) {
            AppBase::togglePause(true);
        }
        if (mPauseState && !IsPauseScreenShown()) {
            stateManager().pushState(STATE_PAUSE_SCREEN);
        }
        return;
    }
    if (AppBase::isPaused()) {
        AppBase::togglePause(false);
    }
    // Only the pause screen itself is popped, never the game state a change put in its place.
    if (isPauseScreenOnTop()) {
        stateManager().popState();
    }
}

// With Page = 1 and Key = 2 both held the bits are 3. Page letting go leaves 2, so
// togglePause(true) is called again and changes nothing; Key letting go leaves 0 and the game
// resumes.
void HixApp::HoldPause(PauseHolder theHolder, bool theHeld) {
    const auto bit = static_cast<uint8_t>(theHolder);
    mPauseHolders = theHeld ? mPauseHolders | bit : mPauseHolders & ~bit;
    togglePause(mPauseHolders != 0);
}

bool HixApp::HoldsPause(PauseHolder theHolder) const {
    return (mPauseHolders & static_cast<uint8_t>(theHolder)) != 0;
}

// Flips the key's bit alone: while the page holds the pause, two presses go from 1 to 3 and back
// to 1, and the game stays paused throughout.
void HixApp::globalPause() {
    HoldPause(PauseHolder::Key, !HoldsPause(PauseHolder::Key));
}

void HixApp::ResumeRequestAudio() {
    if (AppBase::isPaused()) {
        return;
    }
    musicManager().resumeMusic();
    soundManager().resumeAll();
}

void HixApp::keepPauseScreen() {
    if (!mPauseState) {
        return;
    }
    // The flag is already set here, so the screen is pushed directly, and the audio is paused
    // again because the state that replaced the screen may have started some.
    if (AppBase::isPaused() && !IsPauseScreenShown()) {
        stateManager().pushState(STATE_PAUSE_SCREEN);
        musicManager().pauseMusic();
        soundManager().pauseAll();
    } else if (!AppBase::isPaused() && isPauseScreenOnTop()) {
        stateManager().popState();
    }
}

// A warning is logged but does not stop the read: the record's values are used all the same, and
// storing them back replaces what was there.
void HixApp::GetPlayerData() {
    SaveRecord record = SaveRecord::Read(getSaveData());
    if (!record.warning.empty()) {
        log(record.warning, "WARN");
    }
    mSaveObject = record.data;
    mLevel = record.level;
    mPuzzleLocked = record.puzzleLocked;
    mSurvivalLocked = record.survivalLocked;
    mSoundOn = record.soundOn;
    mMusicOn = record.musicOn;
    setSaveData(mSaveObject);
}

// Changes the record only; mSoundOn and the sound manager's mute are left to the caller.
// SaveMusicOn works the same way.
void HixApp::SaveSoundOn(bool soundOn) {
    mSaveObject[SAVE_SOUND_ON] = soundOn;
    setSaveData(mSaveObject);
}

void HixApp::SaveMusicOn(bool musicOn) {
    mSaveObject[SAVE_MUSIC_ON] = musicOn;
    setSaveData(mSaveObject);
}

void HixApp::SaveLevelAdvanced() {
    ++mLevel;
    // The saved level advances from its own value, not from mLevel: playing level 5 with 3 saved
    // gives 6 and 4. The right side is evaluated first, so Level reads the record before
    // operator[] could insert an empty entry.
    mSaveObject[SAVE_LEVEL] = SaveRecord::Level(mSaveObject) + 1;
    setSaveData(mSaveObject);
}

// The fields and the record get the same values, so the running game and the next start agree.
void HixApp::SaveAdventureFinished() {
    mLevel = FIRST_LEVEL;
    mPuzzleLocked = false;
    mSurvivalLocked = false;
    mSaveObject[SAVE_LEVEL] = FIRST_LEVEL;
    mSaveObject[SAVE_PUZZLE_LOCKED] = false;
    mSaveObject[SAVE_SURVIVAL_LOCKED] = false;
    setSaveData(mSaveObject);
}

} // namespace hix

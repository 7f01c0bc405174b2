/*
 * Plays a movie to its end while the game's own sound is unheard, and then calls onFinish. A
 * caller finds the movie with GetMoviePath, may exchange it for a silent variant, and passes the
 * name to Create. Play then starts a routine that hands the movie to the platform's port and waits
 * for the port's callback.
 */
#include "shell/movie/SimpleMoviePlayer.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"
#include "foundation/content/FileManager.h"
#include "foundation/defines/GlobalDefine.h"
#include "foundation/sound/SoundConfig.h"
#include "foundation/sound/SoundManager.h"

namespace {

using Lumbra::SoundConfig;
using Orvell::FileManager::FileManager;

constexpr char kBuiltInFolder[] = "MovieMp4/";
constexpr char kSilentSuffix[] = "_nosound.mp4";
constexpr Seconds kPauseAfterMovie = 1s;

bool IsBuiltInMovie(const std::string& path)
{
    // Both paths go through GetDataPath before they are compared. The added slash keeps out a
    // folder whose name merely begins like the built-in one.
    return !path.starts_with('/') && FileManager::GetDataPath(path).starts_with(
                                         FileManager::GetDataPath(kBuiltInFolder) + '/');
}

/// The music plays on unheard, so that a page can still start, pause or stop it meanwhile.
void SetGameAudible(bool audible)
{
    Lumbra::SoundManager::Instance().GetObject().Get<AudioListener>()->SetEnabled(audible);
}

} // namespace

SimpleMoviePlayer& SimpleMoviePlayer::Create(std::string objectName, std::string movieName)
{
    Object& object = Instantiate(std::move(objectName));
    // Lets the movie and its onFinish outlast the scene that started them.
    object.KeepAcrossScenes();
    auto& player = object.Add<SimpleMoviePlayer>();
    player.movieName = std::move(movieName);
    return player;
}

std::string SimpleMoviePlayer::GetMoviePath(const std::string& path, const std::string& file)
{
    // Three places are tried in turn: the downloaded files, the built-in folder and the game's own
    // address. For "op.mp4" the first two are "/client_files/movie/op.mp4" and "MovieMp4/op.mp4".
    // The argument path counts only when file is empty, and then stands for the whole relative
    // path.
    const char* folder = file.starts_with("/movie") ? "/client_files/" : "/client_files/movie/";
    std::string downloaded =
        FileManager::GetPersistentDataPath(file.empty() ? path : folder + file);
    if (FileManager::IsFileExists(downloaded)) {
        return downloaded;
    }
    std::string fallback = file.empty() ? path : kBuiltInFolder + file;
    if (IsBuiltInMovie(fallback)) {
        return fallback;
    }
    // The player gets the address as it was checked, so that it cannot read another host in it.
    if (std::optional<std::string> address = Lumbra::GlobalDefine::OwnAddress(fallback)) {
        return *std::move(address);
    }
    Log::Error("Invalid movie path or file.");
    return {};
}

std::string SimpleMoviePlayer::ToAdjustMuteMoviePath(const std::string& path)
{
    // The music setting also governs the movie's sound. With music off, "/x/op.mp4" becomes
    // "/x/op_nosound.mp4" if that file exists; otherwise the movie with sound is kept.
    if (!SoundConfig::IsDisableSetting(SoundConfig::EKeyNames::bgm) ||
        path.ends_with(kSilentSuffix)) {
        return path;
    }
    std::string variant = ReplaceAll(path, ".mp4", kSilentSuffix);
    if (FileManager::IsFileExists(variant)) {
        return variant;
    }
    Log::Error("not found nosound data: {}", variant);
    return path;
}

void SimpleMoviePlayer::Play()
{
    // GetMoviePath returns an empty name when it finds nothing. No routine starts then, and
    // onFinish is not called.
    if (!movieName.empty()) {
        Start(PlayToEnd());
    }
}

void SimpleMoviePlayer::OnStart()
{
    if (playAuto) {
        Play();
    }
}

Routine SimpleMoviePlayer::PlayToEnd()
{
    // The port's callback holds its own share of the flag, so it can still write to it if this
    // routine no longer exists.
    const auto ended = std::make_shared<bool>(false);
    SetGameAudible(false);
    Port<MoviePort>().Play({movieName, backgroudColor, controlMode, scalingMode},
                           [ended] { *ended = true; });
    co_await Until([&] { return *ended; });
    SetGameAudible(true);
    co_await Wait(kPauseAfterMovie);
    // Read only after the movie and the pause, so onFinish may still be set while the movie runs.
    if (onFinish) {
        onFinish();
    }
}

#pragma once

#include "engine/render/Texture.h"
#include "engine/routine/Routine.h"
#include "foundation/platform/SingletonComponent.h"

#include <map>
#include <unordered_map>

namespace Lumbra {

/// The one way to read a picture saved in the files folder. A copy that is there but does not
/// decode was torn, say by a write cut short, if it begins as a picture that is shown, or is too
/// short to tell: it is deleted, so that nothing reads it again, and fetched afresh from where it
/// came from, once however many ask for it meanwhile. Whoever asked is told when that has ended,
/// and reads it again: the fresh copy, also one that cannot be saved, which whoever asks later gets
/// too, or the copy missing, as when it cannot be fetched, which is logged. A copy is decoded
/// whatever its name. One that does not decode and is whole is kept as it is and read as missing,
/// which is logged once for that copy: a picture that cannot be shown (named as one, or too large),
/// which a download would bring again as it is, and which only the copy that the resource download
/// saves once the server has changed it replaces; or a table, a sound or a bundle.
class SavedPictures : public Orvell::Common::SingletonComponent<SavedPictures> {
public:
    /// What reading a copy found.
    struct Found {
        /// None when the copy is missing or torn.
        TexturePtr texture;
        /// The copy was torn, and its fresh copy is on its way.
        bool isComing = false;
        /// The copy is a whole picture that cannot be shown, as in a format that is not shown or
        /// larger than a texture: it is kept, and a download would bring it again as it is.
        bool cannotBeShown = false;
    };

    /// The picture at `path` in the files folder, decoded now. A torn copy is fetched again from
    /// where the resource download got it, and `onFetched` runs once that has ended. Pictures
    /// that something still shows are shared, and not decoded again.
    static Found Read(std::string_view path, std::function<void()> onFetched = {});
    /// The same for the bytes of that copy, read by the caller.
    static Found Decode(std::string_view path, std::string_view bytes,
                        std::function<void()> onFetched = {});
    /// Read, for a reader that downloads a missing copy itself: a torn copy is only deleted, and
    /// one that holds no picture is left for it to download the picture without saving a copy.
    static Found ReadOrDiscard(std::string_view path);
    /// For the same reader: deletes the copy at that full path, which began as a picture of a size
    /// that is shown but whose body turned out damaged, as in a decoding on another thread, and
    /// logs it.
    static void Discard(const std::string& fullPath, std::string_view damage);

private:
    struct Shown {
        std::size_t fileHash = 0;
        std::weak_ptr<const Texture> texture;
    };
    /// A whole copy that does not decode, so that it is logged and decoded once.
    struct Kept {
        std::size_t fileHash = 0;
        bool isPicture = false;
    };

    /// The copy decoded, or, with isComing, found torn and deleted; a whole one that does not
    /// decode is logged the first time, as left for a download when `isDownloaded`.
    Found DecodeOrDiscard(const std::string& fullPath, std::string_view bytes, bool isDownloaded);
    /// Fetches the fresh copy of a torn one and tells everybody who waits for it.
    Routine FetchAgain(std::string path, std::string url);

    std::map<std::string, Shown, std::less<>> shown_;
    std::unordered_map<std::string, Kept> kept_;
    /// Torn copies being fetched again, by path, with whoever waits for each.
    std::unordered_map<std::string, std::vector<std::function<void()>>> fetching_;
    /// A fresh copy that could not be saved, by path, for whoever reads it until a copy is saved.
    std::unordered_map<std::string, TexturePtr> unsaved_;
};

} // namespace Lumbra

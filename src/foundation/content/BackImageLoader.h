#pragma once

#include "engine/render/Drawable.h"

/// Shows one large built-in picture in the image on its object, only for as long as it is needed.
class BackImageLoader : public Component {
public:
    explicit BackImageLoader(std::string imagePath = {}) : imagePath(std::move(imagePath)) {}

    /// Shows the image, which gets its picture in the next frame.
    void Load();
    /// Hides the image and lets go of the picture.
    void Release();
    bool IsLoading() const { return loading.IsRunning(); }

    /// The picture's file among the built-in ones.
    std::string imagePath;

private:
    void OnCreate() override;
    Routine ShowPicture();

    Ref<Drawable> uiTexture;
    RoutineHandle loading;
};

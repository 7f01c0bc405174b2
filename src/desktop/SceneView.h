#pragma once

#include "engine/core/Math.h"

#include <QOpenGLWidget>

#include <memory>
#include <optional>

class GlRenderer;

/// The sheet that shows the World, and passes the pointer, keys and the input method on to it.
class SceneView : public QOpenGLWidget {
public:
    SceneView();
    ~SceneView() override;

    /// Call after each frame; it repaints if the picture has changed. A scene that becomes
    /// `covered` is drawn one last time, and keeps on the graphics card only what that draws.
    void Present(bool covered);

    /// The place on this widget of a screen point.
    QPointF FromScreen(Vec2 point) const;
    int TextureCount() const;
    /// How many pictures have been drawn since the start.
    int DrawnFrames() const { return drawnFrames_; }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    QSize RealSize() const { return size() * devicePixelRatio(); }
    Vec2 ToScreen(QPointF place) const;
    void FollowCaret();
    void DropRenderer();
    void FreeHiddenTextures();

    std::unique_ptr<GlRenderer> renderer_;
    std::optional<Rect> caret_;
    bool wasCovered_ = false;
    int drawnFrames_ = 0;
};

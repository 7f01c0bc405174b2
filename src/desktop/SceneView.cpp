/*
 * Draws the scene's frames through OpenGL and turns Qt's input events into calls on the Input
 * service. Present, called once per frame, asks the Renderer service for a frame and schedules a
 * repaint only if the picture differs; paintGL then renders the last frame without drawing a new
 * one. The GlRenderer lives only as long as its OpenGL context, which must be current whenever its
 * textures are freed. Input positions are in real pixels with y counted upward, unlike Qt's.
 */
#include "desktop/SceneView.h"

#include "desktop/GlRenderer.h"
#include "desktop/Keys.h"
#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>

#include <malloc.h>

SceneView::SceneView()
{
    // Moves are reported even with no button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

SceneView::~SceneView()
{
    // The base class destroys the context after this class's part is gone, so its signal must no
    // longer lead to DropRenderer. A widget that was never shown has no context.
    if (context()) {
        context()->disconnect(this);
    }
    DropRenderer();
}

void SceneView::Present(bool covered)
{
    // With covered going false, true, true, the first two calls draw and the third skips it.
    if (!covered || !wasCovered_) {
        Guarded([this] {
            if (!renderer_ || !renderer_->Shows(Service<Renderer>().Draw())) {
                update();
            }
        });
    }
    // Must follow the draw above, since what LastFrame uses is what stays.
    if (covered && !wasCovered_) {
        FreeHiddenTextures();
    }
    wasCovered_ = covered;
    FollowCaret();
}

int SceneView::TextureCount() const
{
    return renderer_ ? renderer_->TextureCount() : 0;
}

void SceneView::initializeGL()
{
    // Runs again if the widget gets a new context; the old renderer has gone with the old one by
    // then.
    renderer_ = std::make_unique<GlRenderer>();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &SceneView::DropRenderer);
}

void SceneView::DropRenderer()
{
    makeCurrent();
    renderer_.reset();
    doneCurrent();
}

void SceneView::FreeHiddenTextures()
{
    // Whatever a cache keeps would otherwise stay on the graphics card, which on a software
    // renderer is this process's own memory, while a page is all that shows.
    if (renderer_) {
        makeCurrent();
        Guarded([this] { renderer_->FreeTexturesNotIn(Service<Renderer>().LastFrame()); });
        doneCurrent();
    }
    // The battle that just ended freed large blocks amid small ones that live on; hand the free
    // pages back, so that the home page is as small as it was before the battle.
    malloc_trim(0);
}

void SceneView::resizeGL(int, int)
{
    // A widget of 400 by 800 at a pixel ratio of 2 makes a screen of 800 by 1600. The draw that
    // follows gives the next paintGL a frame of the new size.
    Service<Screen>().size = Vec2(RealSize().width(), RealSize().height());
    Guarded([] { Service<Renderer>().Draw(); });
}

void SceneView::paintGL()
{
    ++drawnFrames_;
    Guarded([this] { renderer_->Render(Service<Renderer>().LastFrame(), RealSize()); });
}

Vec2 SceneView::ToScreen(QPointF place) const
{
    // With a height of 800 and a ratio of 2, the place (10, 100) becomes (10, 700) and then (20,
    // 1400). FromScreen undoes these steps in reverse order.
    return Vec2(place.x(), height() - place.y()) * devicePixelRatio();
}

QPointF SceneView::FromScreen(Vec2 point) const
{
    const Vec2 place = point / devicePixelRatio();
    return {place.x, double(height()) - place.y};
}

void SceneView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Unfinished input method text is committed first, because the press may move the caret
        // away from its field.
        QGuiApplication::inputMethod()->commit();
        Service<Input>().Press(ToScreen(event->position()));
    }
}

void SceneView::mouseMoveEvent(QMouseEvent* event)
{
    Service<Input>().Move(ToScreen(event->position()));
}

void SceneView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Service<Input>().Release(ToScreen(event->position()));
    }
}

void SceneView::wheelEvent(QWheelEvent* event)
{
    // The turn is measured against Qt's 120 units for one notch of a wheel.
    Service<Input>().TurnWheel(ToScreen(event->position()),
                               Ratio(event->angleDelta().y(), QWheelEvent::DefaultDeltasPerStep));
}

void SceneView::keyPressEvent(QKeyEvent* event)
{
    Input& input = Service<Input>();
    const Key key = KeyOf(event->key());
    // Text counts only while there is a caret. Paste is tested first, as its key press carries no
    // printable text. What remains goes on as a key: a held key repeats only at a caret, and Back
    // not even there.
    if (caret_ && event->matches(QKeySequence::Paste)) {
        input.Type(QGuiApplication::clipboard()->text().toStdString());
    } else if (caret_ && !event->text().isEmpty() && event->text().front().isPrint()) {
        input.Type(event->text().toStdString());
    } else if (!event->isAutoRepeat() || (caret_ && key != Key::Back)) {
        input.PressKey(key);
    }
}

void SceneView::inputMethodEvent(QInputMethodEvent* event)
{
    Input& input = Service<Input>();
    // One event can both commit text and start the next composition, so the commit goes first. An
    // empty preedit string clears the composition.
    if (!event->commitString().isEmpty()) {
        input.Type(event->commitString().toStdString());
    }
    input.Compose(event->preeditString().toStdString());
}

QVariant SceneView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle && caret_) {
        // As y counts upward on the screen, corner (0, 1) is the top left and (1, 0) the bottom
        // right that QRectF expects.
        return QRectF(FromScreen(caret_->At({0, 1})), FromScreen(caret_->At({1, 0})));
    }
    return QOpenGLWidget::inputMethodQuery(query);
}

void SceneView::FollowCaret()
{
    if (const auto& caret = Service<Input>().Caret(); caret != caret_) {
        caret_ = caret;
        setAttribute(Qt::WA_InputMethodEnabled, caret_.has_value());
        // Makes the input method ask again for the caret's rectangle, so that its window follows.
        updateMicroFocus();
    }
}

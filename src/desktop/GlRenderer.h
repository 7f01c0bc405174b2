#pragma once

#include "engine/render/DrawList.h"

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QSize>

#include <unordered_map>

/// Draws draw lists with OpenGL 2. Its context must be current for every call, the destructor's
/// too.
class GlRenderer : private QOpenGLFunctions {
public:
    GlRenderer();
    ~GlRenderer();

    /// Fills a surface of `size` real pixels.
    void Render(const DrawList& list, QSize size);

    /// Whether the list would give the picture that was rendered last. Needs no current context.
    bool Shows(const DrawList& list) const;

    /// Frees the graphics card's copies of the textures that `list` does not draw; a texture that
    /// is drawn again later is uploaded again.
    void FreeTexturesNotIn(const DrawList& list);

    int TextureCount() const { return int(uploads_.size()); }
    /// How many bytes of pixels have been sent to the graphics card.
    std::size_t UploadedBytes() const { return uploadedBytes_; }

private:
    /// The graphics card's copy of a texture.
    struct Upload {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        int revision = 0;
    };

    /// Whether the graphics card holds the texture as it is now.
    bool IsSent(const Texture& texture) const;
    void BindGeometry(const DrawList& list);
    void BindTexture(const DrawState& state);
    void SendPixels(const Texture& texture);
    void SendRows(const Texture& texture, Texture::Rows rows);
    void FreeOrphanedTextures();

    QOpenGLShaderProgram program_;
    QOpenGLBuffer vertices_{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices_{QOpenGLBuffer::IndexBuffer};
    DrawList shown_;
    std::unordered_map<const Texture*, Upload> uploads_;
    std::size_t uploadedBytes_ = 0;
};

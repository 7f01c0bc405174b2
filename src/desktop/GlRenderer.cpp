/*
 * Draws a DrawList with one shader program, a pair of streamed buffers and one texture object per
 * picture. Render keeps a copy of the list, drops textures whose owner is gone, streams the
 * geometry and issues the draw calls in list order, sending pixels where the card's revision
 * differs from the texture's. Shows compares a list with that copy and those revisions, which
 * tells whether drawing it would change the picture.
 */
#include "desktop/GlRenderer.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstddef>
#include <unordered_set>

namespace {

// Maps pixels to clip space, so x 200 on a screen 400 wide becomes 0, with y growing upwards.
// looks has a 1 in the place of the vertex's look and 0 elsewhere: look 1 gives (0, 1, 0). The
// fragment shader multiplies by it to pick one of three colourings without a branch.
constexpr auto kVertexShader = R"(
    uniform highp vec2 screenSize;
    attribute highp vec2 position;
    attribute highp vec2 uv;
    attribute lowp vec4 color;
    attribute lowp float look;
    varying highp vec2 place;
    varying lowp vec4 tint;
    varying lowp vec3 looks;

    void main()
    {
        gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
        place = uv;
        tint = color;
        looks = vec3(equal(vec3(look), vec3(0.0, 1.0, 2.0)));
    }
)";

// The bias keeps a picture at full detail until it is shown at less than half its size.
constexpr auto kFragmentShader = R"(
    uniform sampler2D picture;
    varying highp vec2 place;
    varying lowp vec4 tint;
    varying lowp vec3 looks;

    void main()
    {
        lowp vec4 texel = texture2D(picture, place, -0.55) * tint;
        lowp float luma = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
        lowp float grey =
            looks.y * (texel.a * 0.25 + luma * 0.38) + looks.z * mix(luma, texel.a, 0.6);
        gl_FragColor = vec4(looks.x * texel.rgb + grey, texel.a);
    }
)";

struct Attribute {
    const char* name;
    GLint count;
    GLenum type;
    GLboolean normalized;
    std::size_t offset;
};

// An entry's place is its shader location, in the constructor and in BindGeometry alike. Colour
// bytes are normalized, 255 to 1.0; look is not, so 2 arrives as 2.0.
constexpr std::array<Attribute, 4> kAttributes{{
    {"position", 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {"uv", 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {"color", 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {"look", 1, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, look)},
}};

constexpr std::size_t kPixelBytes = 4;

/// Smaller copies than this would mix neighbouring pictures of an atlas.
constexpr int kLastMipmapLevel = 2;

/// OpenGL takes offsets into a bound buffer as pointers.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

// Leaves the buffer bound, which the attribute pointers and glDrawElements rely on.
template <class Item>
void Stream(QOpenGLBuffer& buffer, const std::vector<Item>& items)
{
    buffer.bind();
    buffer.allocate(items.data(), int(items.size() * sizeof(Item)));
}

} // namespace

GlRenderer::GlRenderer()
{
    initializeOpenGLFunctions();
    program_.addShaderFromSourceCode(QOpenGLShader::Vertex, kVertexShader);
    program_.addShaderFromSourceCode(QOpenGLShader::Fragment, kFragmentShader);
    // Locations take effect at linking, so they are bound before it.
    for (int location = 0; const Attribute& attribute : kAttributes) {
        program_.bindAttributeLocation(attribute.name, location++);
    }
    if (!program_.link()) {
        Log::Error("The graphics driver refuses the shaders: {}", program_.log().toStdString());
    }
    for (QOpenGLBuffer* buffer : {&vertices_, &indices_}) {
        buffer->setUsagePattern(QOpenGLBuffer::StreamDraw);
        buffer->create();
    }
}

GlRenderer::~GlRenderer()
{
    for (const auto& [texture, upload] : uploads_) {
        glDeleteTextures(1, &upload.name);
    }
}

void GlRenderer::Render(const DrawList& list, QSize size)
{
    // Replacing the copy can release the last owner of an old texture, so it comes before the
    // search for orphans.
    shown_ = list;
    // Before any upload, because a new texture may lie at the address of one that is gone.
    FreeOrphanedTextures();

    glViewport(0, 0, size.width(), size.height());
    glClearColor(list.background.r, list.background.g, list.background.b, 1);
    // The scissor would cut the clear too, so its test is switched on afterwards and off again at
    // the end.
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    program_.bind();
    program_.setUniformValue("screenSize", size);
    BindGeometry(list);
    // Pictures whose pixels were let go, as while a page covered the game, decode side by side.
    for (const DrawCall& call : list.Calls()) {
        if (!IsSent(*call.state.texture)) {
            call.state.texture->DecodeAhead();
        }
    }

    for (const DrawCall& call : list.Calls()) {
        const Rect& clip = call.state.clip;
        // Both edges are rounded, not the width, so that neighbouring clips meet: 10.4 with width
        // 20.4 covers 10 to 31, and one that begins at 30.8 starts at 31.
        const int left = RoundToInt(clip.x);
        const int bottom = RoundToInt(clip.y);
        glScissor(left, bottom, RoundToInt(clip.Max().x) - left, RoundToInt(clip.Max().y) - bottom);
        BindTexture(call.state);
        glDrawElements(GL_TRIANGLES, GLsizei(call.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
    }
    glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::Shows(const DrawList& list) const
{
    // Equal lists are not enough: a texture may have been written to since, or its copy freed by
    // FreeTexturesNotIn.
    const auto isSent = [this](const DrawCall& call) { return IsSent(*call.state.texture); };
    return list.background == shown_.background && list.Calls() == shown_.Calls() &&
           list.Vertices() == shown_.Vertices() && list.Indices() == shown_.Indices() &&
           std::ranges::all_of(list.Calls(), isSent);
}

bool GlRenderer::IsSent(const Texture& texture) const
{
    const auto upload = uploads_.find(&texture);
    return upload != uploads_.end() && upload->second.revision == texture.Revision();
}

void GlRenderer::BindGeometry(const DrawList& list)
{
    Stream(vertices_, list.Vertices());
    Stream(indices_, list.Indices());
    for (GLuint location = 0; const Attribute& attribute : kAttributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized,
                              sizeof(Vertex), BufferOffset(attribute.offset));
    }
}

void GlRenderer::BindTexture(const DrawState& state)
{
    const Texture& texture = *state.texture;
    const auto [entry, isNew] = uploads_.try_emplace(&texture, Upload{.source = state.texture});
    Upload& upload = entry->second;
    if (isNew) {
        glGenTextures(1, &upload.name);
    }
    glBindTexture(GL_TEXTURE_2D, upload.name);
    if (isNew || upload.revision != texture.Revision()) {
        const Texture::Rows rows = texture.TakeChangedRows(upload.revision);
        // A new one goes whole, and so does one with smaller copies, so that those are made anew.
        if (isNew || upload.revision == 0) {
            SendPixels(texture);
        } else {
            SendRows(texture, rows);
        }
        upload.revision = texture.Revision();
        // Last, because the sending above reads the pixels.
        texture.ReleasePixels();
    }
    // Wrapping belongs to the texture object, and a picture may be repeated in one call and
    // clamped in the next, so it is set each time.
    const GLint wrap = state.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlRenderer::SendPixels(const Texture& texture)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), texture.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture.Pixels().data());
    uploadedBytes_ += texture.Pixels().size();
    // A texture that is written to holds glyphs, which are made at the size they are shown.
    const bool shrinks = texture.Revision() == 0;
    // Set in both cases because OpenGL's default filter expects smaller copies and a texture
    // without them would be incomplete. A picture first written to after its upload comes here
    // again and changes to GL_LINEAR, so its old copies are no longer read.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    shrinks ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (shrinks) {
        // Limits the next call: a picture 256 wide gets copies of 128 and 64 and no more.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipmapLevel);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlRenderer::SendRows(const Texture& texture, Texture::Rows rows)
{
    // Rows go at full width into the storage that SendPixels made. At 512 wide a row is 2048
    // bytes, so top 10 starts at byte 20480.
    const std::size_t rowBytes = kPixelBytes * texture.Width();
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.top, texture.Width(), rows.count, GL_RGBA,
                    GL_UNSIGNED_BYTE, texture.Pixels().data() + rowBytes * rows.top);
    uploadedBytes_ += rowBytes * rows.count;
}

void GlRenderer::FreeTexturesNotIn(const DrawList& list)
{
    std::unordered_set<const Texture*> shown;
    for (const DrawCall& call : list.Calls()) {
        shown.insert(call.state.texture.get());
    }
    std::erase_if(uploads_, [&](const auto& entry) {
        if (shown.contains(entry.first)) {
            return false;
        }
        // The name is lost with the entry, so the card's copy goes first.
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

// Goes by the weak source, because the key may be the address of a texture that is gone and must
// not be dereferenced.
void GlRenderer::FreeOrphanedTextures()
{
    std::erase_if(uploads_, [this](const auto& entry) {
        const Upload& upload = entry.second;
        if (upload.source.expired()) {
            glDeleteTextures(1, &upload.name);
        }
        return upload.source.expired();
    });
}

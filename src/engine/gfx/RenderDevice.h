#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/gfx/BatchQueue.h"

struct SDL_Renderer;

namespace qm {

/// The Renderer's end at SDL: uploaded textures, the canvas, off-screen layers and the draw calls themselves.
class RenderDevice {
public:
    explicit RenderDevice(SDL_Renderer* device) : _pDevice(device) {}
    ~RenderDevice();

    /// Frees the textures that nobody holds any more and directs drawing to the canvas.
    void beginFrame(PixelRect viewport);
    /// Whether the shapes of the last frame still name the textures that they named, and the canvas holds that frame
    /// unless it went straight to the window.
    bool isCanvasCurrent() const { return _bCanvasCurrent; }
    /// Whether the last frame went straight to the window, so that the canvas holds an older one.
    bool isCanvasBehind() const { return _bCanvasBehind; }
    /// Whether the shapes of the scene that the canvas holds still name the textures that they named: a texture that
    /// went while the canvas was behind may lend its address to a new one, and the shapes are compared by it.
    bool isCanvasNamedAsDrawn() const { return _bCanvasCurrent && !_bTextureGoneWhileBehind; }
    /// Sends the rest of the frame straight to the window, for a frame that draws the whole of it anyway: the canvas
    /// is not copied into the window then, which costs a screen of pixels. Not while drawing goes to a layer or a
    /// still.
    void drawToWindow();
    /// Copies the canvas into the viewport, unless the frame went there, and blackens the bars around it.
    void endFrame();
    void draw(const Batch& batch);
    /// Whether `clear` fills exactly the viewport, as it does but in a window with bars around the viewport.
    bool canClear() const;
    /// Fills the whole of what is drawn into with the colour: a draw call, but no shape's pixels.
    void clear(Color color);
    int getDrawCalls() const { return _nDrawCalls; }
    /// Of pictures, since the frame began.
    int getPixelsSent() const { return _nPixelsSent; }
    /// Of the boxes of the shapes drawn since the frame began, counted once for each time that they are drawn.
    std::int64_t getPixelsDrawn() const { return _nPixelsDrawn; }
    /// Of pictures as large as the viewport, made on the GPU since it was last resized: the canvas, layers and stills.
    int getScreensMade() const { return _nScreensMade; }
    /// Whether no texture has been uploaded or changed since the frame began.
    bool isFrameQuiet() const { return _nTextureChanges == 0; }

    /// Uploads on first use; null for a damaged picture. Its rows go to the GPU before the first draw call that reads
    /// them: a picture that a frame has in its shapes but draws nothing of, as under a closed curtain, is sent a band
    /// at a time by sendMoreAhead instead.
    SDL_Texture* upload(Texture& texture);
    /// Uploads, once a frame has ended, a texture that it did not draw: a band of its rows, and the others with the
    /// next calls of sendMoreAhead, or all at once when a frame draws it. The canvas stays as current as it was: no
    /// texture has gone since the frame began, so none that the canvas shows can have lent the new one its address.
    void uploadAfterFrame(Texture& texture);
    /// The next band of a texture whose rows are not all sent; false when none waits.
    bool sendMoreAhead();
    bool isOpaque(Texture& texture, PixelRect area);
    /// Marks an area of kept pixels as changed, one that nothing has been drawn from yet, such as a new glyph's place
    /// on its page: so the canvas stays as current as it was. The areas a texture gathers go to the GPU together,
    /// before the next draw call: changing a texture that queued drawing still reads makes the driver finish that
    /// drawing first.
    void refresh(Texture& texture, PixelRect area);

    /// Redirects drawing to a layer as large as the viewport, of undefined content. Null if there can be none.
    SDL_Texture* pushLayer();
    void popLayer();

    /// Redirects drawing to a picture as large as the viewport that outlives the frame, starting from what the canvas
    /// holds or else of undefined content. Null if there can be none, or while drawing goes to a layer.
    SDL_Texture* beginStill(bool fromCanvas);
    /// The same, but the picture is the canvas as the last frame left it, which the canvas gives up: nothing is copied,
    /// and the canvas is drawn anew. Null unless the canvas holds the last frame, or while drawing goes to a layer.
    SDL_Texture* beginStillFromCanvas();
    /// Back to the canvas; the still is kept until dropStill.
    void endStill();
    SDL_Texture* getStill() const { return _pStill.get(); }
    /// Keeps its picture for the next still or canvas.
    void dropStill();
    /// Once a frame has ended, makes the picture for the first still ahead and draws into it once, which has the
    /// driver fill its memory: so the first still, as the curtain's when the first level is opened, makes none. False
    /// if there is one already, or there can be none.
    bool makeSpareAhead();
    /// Once a frame has ended, draws a triangle outside the viewport in the next of the ways that frames mostly draw,
    /// into the window and into a picture. A software GPU compiles its code for a way of drawing when it is first used,
    /// a millisecond or several each time: so it does so on frames that have time rather than on the first that draws
    /// so, as the first level's. False once every way has been drawn.
    bool warmUpAhead();

private:
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };
    using Handle = std::unique_ptr<SDL_Texture, Destroy>;

    struct Uploaded {
        Handle handle;
        /// For each row, where its longest run of opaque pixels starts and ends; for pixels that the texture keeps,
        /// found when first asked, and so not after they change.
        std::vector<std::pair<int, int>> opaqueRuns;
        /// What has changed since the pixels last went to the GPU, by bands of rows, as the glyphs' shelves: one
        /// rectangle around two areas far apart on the page could be most of it.
        std::vector<PixelRect> stale;
        /// Their pixels, which outlive a texture let go in the frame: drawing queued earlier in it still reads them.
        std::shared_ptr<const Bitmap> stalePixels;
        /// Of a texture uploaded ahead in bands, the pixels while some rows, from `sentRows` on, are not sent yet.
        std::shared_ptr<const Bitmap> unsent;
        int sentRows = 0;
    };

    /// Made on the GPU, with its rows left to send.
    Uploaded& created(Texture& texture);
    void sendRows(Uploaded& entry, int rows);
    /// Sends the changed areas of the textures.
    void sendStale();
    Handle makeTarget();
    /// The spare, or else a new one.
    Handle takeTarget();
    void directToWindow();

    SDL_Renderer* _pDevice;
    std::map<std::weak_ptr<Texture>, Uploaded, std::owner_less<>> _tUploaded;
    /// The keys of those with stale areas.
    std::vector<std::weak_ptr<Texture>> _tStale;
    /// The textures whose rows are not all sent, by their handles.
    std::map<SDL_Texture*, std::weak_ptr<Texture>> _tUnsent;
    /// Null on a device that can draw only to its window.
    Handle _pCanvas;
    bool _bCanvasCurrent = false;
    bool _bCanvasBehind = false;
    bool _bToWindow = false;
    /// The vertices of the batch being drawn.
    std::vector<DeviceVertex> _tRaised;
    /// Whether this frame began by letting go of textures, whose addresses a new one may then get.
    bool _bTextureGone = false;
    bool _bTextureGoneWhileBehind = false;
    std::vector<Handle> _tLayers;
    Handle _pStill;
    /// A picture as large as the viewport that nothing shows, the last still's: making one costs the driver's filling
    /// of a whole screen of fresh memory, several times what drawing the screen does on a software GPU.
    Handle _pSpare;
    std::size_t _nLayerDepth = 0;
    int _nWaysWarmed = 0;
    /// The small textures that warmUpAhead draws from, until it is done.
    std::vector<Handle> _tWarmingTextures;
    PixelRect _tViewport;
    int _nDrawCalls = 0;
    int _nTextureChanges = 0;
    int _nPixelsSent = 0;
    std::int64_t _nPixelsDrawn = 0;
    int _nScreensMade = 0;
};

}  // namespace qm

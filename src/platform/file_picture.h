#pragma once

#include <array>

#include "engine/image_header.h"
#include "platform/display.h"
#include "platform/drawable.h"
#include "platform/workers.h"

namespace kestan2::platform {

// A PNG or JPEG file. Its pixels are decoded when they are needed and kept only as textures: at full size, or
// halved once or more where the picture is drawn so small that it would shimmer. Where its pixels pack small,
// a packed copy is kept too: then a texture that goes unseen for a while is given back, and comes back from
// that copy at once when it is drawn again.
class FilePicture final : public Drawable {
public:
    // The workers, while there are any, begin at once on the version that suits `outputScale`.
    FilePicture(std::filesystem::path file, const ImageHeader& header, std::weak_ptr<Workers> workers,
                float outputScale);

    Vec2 size() const override;
    Vec2 origin() const override;
    bool hasInk(const Rect& area) const override;
    bool hasSolidInk(const Rect& area) const override;
    void draw(const Canvas& canvas, const Quad& quad) const override;

    // It is about to be drawn. Where its first texture has been given back, the workers begin to unpack it
    // again. True while its first texture is on its way.
    bool expect() const;
    // Makes its first texture ahead of need. False while the workers are still decoding or unpacking it.
    bool prepare(Display& display) const;
    // What its first texture takes.
    std::size_t bytes() const;
    // Called at regular intervals: after `unseenRests` of them without a drawing in between, it gives back
    // the textures that it can make again from packed pixels. True when it let go of pixels.
    bool rest() const;

    static constexpr int unseenRests = 5;

private:
    using Packed = std::shared_ptr<const PackedBitmap>;

    struct Decoded {
        Bitmap bitmap;
        InkMask ink;
    };

    // Level n has been halved n times.
    struct Level {
        std::shared_ptr<Job<Decoded>> decoding;
        std::shared_ptr<Texture> texture;
        // Kept beside the texture only where it takes little, so that giving that back takes no decoding.
        std::shared_ptr<Job<Packed>> packing;
        Packed packed;
        // The packed pixels on their way back to a texture that is expected.
        std::shared_ptr<Job<Bitmap>> unpacking;
    };

    static constexpr int levelCount = 3;

    const InkMask& ink() const;
    static Decoded decode(const std::filesystem::path& file, const ImageHeader& header, int level);
    // Null where packing spares too little to be worth keeping.
    static Packed packedIfSmall(const Bitmap& bitmap);

    int levelFor(float pixelsPerUnit) const;
    void request(int level) const;
    void upload(int level, Display& display) const;
    int readyLevel(int wanted, const Canvas& canvas) const;

    std::filesystem::path file_;
    ImageHeader header_;
    std::weak_ptr<Workers> workers_;
    int firstLevel_;
    mutable std::array<Level, levelCount> levels_;
    mutable std::optional<InkMask> ink_;
    mutable bool drawn_ = false;
    mutable int unseenFor_ = 0;
};

}  // namespace kestan2::platform

#include "bake/picture/gun_jobs.h"

#include <algorithm>
#include <cmath>

#include "bake/files.h"
#include "bake/picture/drawing.h"
#include "bake/picture/gun_drawing.h"
#include "bake/picture/image_file.h"
#include "bake/picture/portrait.h"

namespace kestan2::bake {
namespace {

namespace fs = std::filesystem;

constexpr int density = 2;
// The side of a small shop picture, in content units. The large one is the size of its backdrop.
constexpr int smallSide = 88;
// The most pixels to a unit at which a small item is shown.
constexpr int maxZoom = 6;
// A thumbnail is the screen, 800 units wide, shrunk to 280; a gun too long for the screen is shrunk further.
constexpr Framing thumbnailFraming{.fill = 0.92, .maxScale = 280.0 / 800};

Figure backdropFigure(const fs::path& file) {
    return Drawing(readFile(file), file, Drawing::Layout::whole).figure();
}

// Everything that the jobs of one gun share.
struct Studio {
    GunDrawing gun;
    std::string gunId;
    fs::path assets;
    Figure thumbnailBackdrop;
    Figure shopBackdrop;

    std::string nameOf(const std::string& file) const { return "guns_images/" + gunId + "/" + file; }
    std::string nameOf(const Layer& layer) const {
        return nameOf((layer.isItem() ? "items/" : "") + layer.id + ".png");
    }

    // A sheet of frames shows its first.
    Image baked(const Assembly& assembly) const {
        std::vector<Image> images;
        for (const Layer* layer : assembly) {
            images.push_back(layer->firstFrame ? layer->figure.renderBox(*layer->firstFrame, density)
                                               : loadPng(assets / nameOf(*layer)));
        }
        return flattened(images);
    }

    // The baked layers would blur if they were enlarged, so a small item is rendered again.
    Image sharp(const Assembly& assembly, int side) const {
        Image subject = baked(assembly);
        const int longest = std::max(subject.box().width, subject.box().height);
        const int zoom =
            std::min(static_cast<int>(std::lround(Framing{}.fill * side * density / longest)), maxZoom);
        if (zoom <= density) return subject;
        std::vector<Image> images;
        for (const Layer* layer : assembly) {
            images.push_back(layer->firstFrame ? layer->figure.renderBox(*layer->firstFrame, zoom)
                                               : layer->figure.renderInk(zoom));
        }
        return flattened(images);
    }

    // A job, as yet without its work, that shows these layers before the backdrop.
    Job portraitJob(const std::string& file, const Assembly& assembly, const Figure& backdrop) const {
        Job job{.name = nameOf(file), .inputs = backdrop.fingerprint(), .outputs = {assets / nameOf(file)}};
        for (const Layer* layer : assembly) {
            job.inputs += layer->figure.fingerprint();
            job.needs.push_back(nameOf(*layer));
        }
        return job;
    }
};

using SharedStudio = std::shared_ptr<const Studio>;

Job layerJob(const SharedStudio& studio, const Layer& layer) {
    const fs::path output = studio->assets / studio->nameOf(layer);
    return {.name = studio->nameOf(layer),
            .inputs = layer.figure.fingerprint(),
            .outputs = {output},
            .run = [studio, &layer, output] {
                if (!layer.firstFrame) return saveImage(layer.figure.renderInk(density), density, output);
                Box sheet = *layer.firstFrame;
                sheet.height *= (layer.frames + layer.columns - 1) / layer.columns;
                sheet.width *= layer.columns;
                saveImage(layer.figure.renderBox(sheet, density), density, output);
            }};
}

Job thumbnailJob(const SharedStudio& studio, const Assembly& assembly) {
    Job job = studio->portraitJob(studio->gunId + "_thumb.jpg", assembly, studio->thumbnailBackdrop);
    job.run = [studio, assembly, output = job.outputs.front()] {
        const Image backdrop = studio->thumbnailBackdrop.render(density);
        saveImage(portrait(studio->baked(assembly), backdrop, thumbnailFraming), density, output);
    };
    return job;
}

Job shopJob(const SharedStudio& studio, const std::string& item, const Assembly& assembly) {
    Job job = studio->portraitJob("items/thumb/" + item + ".jpg", assembly, studio->shopBackdrop);
    job.outputs.push_back(studio->assets / studio->nameOf("items/thumb/" + item + "_s.jpg"));
    job.run = [studio, assembly, outputs = job.outputs] {
        const Image backdrop = studio->shopBackdrop.render(density);
        const Image subject = studio->sharp(assembly, backdrop.box().width);
        const Image large = portrait(subject, backdrop, {.maxScale = 1.25, .mayTilt = true});
        saveImage(large, density, outputs[0]);
        saveImage(resized(large, smallSide * density, smallSide * density), density, outputs[1]);
    };
    return job;
}

}  // namespace

std::vector<Job> gunJobs(const fs::path& file, const fs::path& art, const fs::path& assets) {
    const auto studio = std::make_shared<const Studio>(Studio{
        .gun = GunDrawing(file, art / "finishes"),
        .gunId = file.stem().string(),
        .assets = assets,
        .thumbnailBackdrop = backdropFigure(art / "backdrops/thumbnail.svg"),
        .shopBackdrop = backdropFigure(art / "backdrops/shop.svg"),
    });
    const GunDrawing& gun = studio->gun;
    std::vector<Job> jobs;
    for (const Layer& layer : gun.layers()) jobs.push_back(layerJob(studio, layer));
    if (const Assembly stock = gun.wearing({}); !stock.empty()) jobs.push_back(thumbnailJob(studio, stock));
    for (const Layer& layer : gun.layers()) {
        if (gun.isSold(layer)) jobs.push_back(shopJob(studio, layer.id, gun.alone(layer)));
    }
    for (const auto& set : gun.sets()) jobs.push_back(shopJob(studio, set.id, gun.wearing(set.members)));
    return jobs;
}

}  // namespace kestan2::bake

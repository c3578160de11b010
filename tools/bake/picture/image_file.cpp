#include "bake/picture/image_file.h"

#include <cstdio>
// The JPEG header relies on the one above.
#include <jpeglib.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bake/files.h"

namespace kestan2::bake {
namespace {

constexpr int dotsPerInch = 72;
constexpr double inchesPerMetre = 1 / 0.0254;
constexpr int jpegQuality = 92;
// The signature and the IHDR chunk, with which every PNG begins.
constexpr std::size_t pngHeaderSize = 33;

std::string bigEndian(std::uint32_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

int fromBigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes.substr(0, 4)) value = value << 8 | byte;
    return static_cast<int>(value);
}

// pHYs and oFFs have one shape: two numbers and a unit.
std::string pairChunk(const std::string& type, int x, int y, char unit) {
    const std::string body = type + bigEndian(x) + bigEndian(y) + unit;
    const auto checksum = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(body.size() - type.size()) + body + bigEndian(checksum);
}

std::string encodePng(const Image& image, int density) {
    std::string bytes;
    const auto append = [](void* to, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(image.surface(), append, &bytes)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    constexpr char inPixels = 0;
    constexpr char perMetre = 1;
    const int resolution = static_cast<int>(std::lround(density * dotsPerInch * inchesPerMetre));
    bytes.insert(pngHeaderSize, pairChunk("pHYs", resolution, resolution, perMetre));
    const Box& box = image.box();
    if (box.x != 0 || box.y != 0) bytes.insert(pngHeaderSize, pairChunk("oFFs", box.x, box.y, inPixels));
    return bytes;
}

std::string encodeJpeg(const Image& image, int density) {
    jpeg_compress_struct jpeg{};
    jpeg_error_mgr errors{};
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = image.box().width;
    jpeg.image_height = image.box().height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, jpegQuality, TRUE);
    // Thin teal lines on black smear unless colour is kept at full resolution.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg.density_unit = 1;
    jpeg.X_density = jpeg.Y_density = density * dotsPerInch;

    cairo_surface_flush(image.surface());
    jpeg_start_compress(&jpeg, TRUE);
    JSAMPROW row = cairo_image_surface_get_data(image.surface());
    for (; jpeg.next_scanline < jpeg.image_height; row += cairo_image_surface_get_stride(image.surface())) {
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(buffer, std::free);
    return {reinterpret_cast<const char*>(buffer), size};
}

}  // namespace

void saveImage(const Image& image, int density, const std::filesystem::path& file) {
    if (file.extension() == ".png") return writeFile(file, encodePng(image, density));
    if (file.extension() == ".jpg") return writeFile(file, encodeJpeg(image, density));
    throw std::runtime_error("a picture's name must end in .png or .jpg");
}

Image loadPng(const std::filesystem::path& file) {
    const std::string bytes = readFile(file);
    const std::string chunk = bytes.substr(pngHeaderSize + 4, 12);
    const bool placed = chunk.starts_with("oFFs");
    return {cairo_image_surface_create_from_png(file.c_str()), placed ? fromBigEndian(chunk.substr(4)) : 0,
            placed ? fromBigEndian(chunk.substr(8)) : 0};
}

}  // namespace kestan2::bake

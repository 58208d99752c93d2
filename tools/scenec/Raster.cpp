/*
 * Turns SVG text into pixels through librsvg and cairo, trims the result and writes it out with
 * GdkPixbuf. Pixels stay premultiplied in memory, and only saving converts them to the plain RGB
 * or RGBA that the encoders take.
 */
#include "tools/scenec/Raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <stdexcept>

namespace scenec {
namespace {

void throwIf(const GError* error) {
    if (error) throw std::runtime_error(error->message);
}

}  // namespace

// Cairo draws straight into the raster's own vector, which starts out as zeros and so transparent.
// The vector must not be resized while the surface exists.
Raster Raster::render(const std::string& svg, const engine::Rect& box) {
    const int width = box.size.width, height = box.size.height;
    Raster raster{box, std::vector<uint32_t>(size_t(width) * height)};

    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    throwIf(error);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    // Checked only after the cleanup, so that a failed drawing still frees the context, surface
    // and handle.
    throwIf(error);
    return raster;
}

Raster Raster::cropped() const {
    const int width = box.size.width, height = box.size.height;
    // The bounds are half-open and start inverted: a single visible pixel at (3, 2) gives left 3,
    // right 4, top 2, bottom 3, a box of 1 by 1.
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (pixels[y * width + x] >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    // No row had a visible pixel, so the result has an empty box and no pixels.
    if (bottom == 0) return {};

    Raster result{
        {box.origin + engine::Vec2{float(left), float(top)}, {float(right - left), float(bottom - top)}}, {}};
    for (int y = top; y < bottom; ++y) {
        const auto row = pixels.begin() + y * width;
        result.pixels.insert(result.pixels.end(), row + left, row + right);
    }
    return result;
}

void Raster::save(const std::filesystem::path& file) const {
    const bool isJpeg = g_ascii_strcasecmp(file.extension().c_str(), ".jpg") == 0;
    // A picture without an alpha channel is much cheaper to draw.
    const bool hasAlpha =
        !isJpeg && std::ranges::any_of(pixels, [](uint32_t pixel) { return pixel >> 24 != 255; });

    std::vector<guchar> bytes;
    // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored channel of 64
    // gives (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, so it becomes black.
    for (const uint32_t pixel : pixels) {
        const unsigned alpha = pixel >> 24;
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha ? ((pixel >> shift & 255) * 255 + alpha / 2) / alpha : 0);
        if (hasAlpha) bytes.push_back(alpha);
    }

    const int width = box.size.width, height = box.size.height;
    // The pixbuf borrows `bytes` without copying, so the vector has to outlive it. Rows are packed
    // without padding.
    GdkPixbuf* image = gdk_pixbuf_new_from_data(bytes.data(), GDK_COLORSPACE_RGB, hasAlpha, 8, width, height,
                                                width * (hasAlpha ? 4 : 3), nullptr, nullptr);
    std::filesystem::create_directories(file.parent_path());
    GError* error = nullptr;
    if (isJpeg) {
        gdk_pixbuf_save(image, file.c_str(), "jpeg", &error, "quality", "97", nullptr);
    } else {
        gdk_pixbuf_save(image, file.c_str(), "png", &error, "compression", "3", nullptr);
    }
    g_object_unref(image);
    throwIf(error);
}

}  // namespace scenec

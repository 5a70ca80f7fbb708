#pragma once

#include <cstdint>
#include <span>

// One drawing as ready pixel data under its file name ("ende.xpm"): its
// colours as premultiplied 0xAARRGGBB values, and for each pixel, row after
// row, the index of its colour.
struct PicturePixels
{
    const char *name;
    int width;
    int height;
    const std::uint32_t *colours;
    int colourCount;
    const std::uint8_t *pixels;
};

// Every drawing of src/ui/pictures, written by the build (xpmtopixels).
extern const std::span<const PicturePixels> kPicturePixels;

#pragma once
// A picture to draw a level or a chart on: filled boxes, lines, text in DejaVu Sans, written out
// as a PNG. Pixels run from the top left corner.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
};

class Canvas {
public:
    Canvas(int width, int height, Rgb background);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // Corners in pixels, in any order; `alpha` 0 to 1 blends over what is there.
    void FillRect(float x0, float y0, float x1, float y1, Rgb color, float alpha = 1);
    void Line(float x0, float y0, float x1, float y1, Rgb color, float thickness = 1);
    // `x`, `y`: the left end of the text's baseline; `pixels` its height.
    void Text(float x, float y, const std::string& text, float pixels, Rgb color);
    float TextWidth(const std::string& text, float pixels) const;
    // False with `error` set when the file cannot be written.
    bool WritePng(const std::filesystem::path& file, std::string& error) const;

private:
    void Blend(int x, int y, Rgb color, float alpha);

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    struct Font;
    std::unique_ptr<Font> font_;
};

/*
 * Draws a level's items into one tall canvas of rows, each holding 200 units of track. Draw first
 * measures how far the items reach, since the sheet's row count and canvas size are fixed when it
 * is built, then passes the items to DrawItem in list order, so a later one covers an earlier one
 * where they overlap. DrawItem picks shapes by item type and hands Sheet boxes and labels in level
 * units; a type without a branch leaves no mark. Sheet turns the units into pixels and cuts boxes
 * at the row ends.
 */
#include "LevelPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level/ItemTypes.h"

namespace {

constexpr float pixelsPerUnit = 6;
constexpr float rowLength = 200;  // units of track per row
constexpr float rowTop = 15;      // units above the floor shown in a row
constexpr float rowBottom = -2;
constexpr float labelSpace = 30;  // pixels above each row for labels
constexpr float margin = 20;
constexpr float titleSpace = 40;
constexpr float endingLength = 18;
constexpr float labelPixels = 11;

constexpr Rgb background{250, 250, 252};
constexpr Rgb ink{40, 40, 48};
constexpr Rgb floorColor{92, 102, 133};
constexpr Rgb ceilingColor{115, 92, 133};
constexpr Rgb bodyColor{237, 107, 84};
constexpr Rgb capColor{250, 199, 92};
constexpr Rgb mobileColor{230, 140, 60};
constexpr Rgb prismColor{158, 64, 217};
constexpr Rgb villainColor{51, 51, 61};
constexpr Rgb warningColor{242, 38, 26};
constexpr Rgb portalColor{77, 191, 255};
constexpr Rgb checkPointColor{89, 217, 115};
constexpr Rgb signColor{230, 200, 60};
constexpr Rgb endColor{200, 200, 215};
constexpr Rgb trapColor{255, 225, 225};

// %g drops trailing zeros, so 3 prints as "3" and 2.5 as "2.5"; six significant digits with sign
// and exponent fit in the 16 characters.
std::string Number(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

class Sheet {
public:
    // A length of 450 gives 3 rows and a canvas of 1240 by 504 pixels: 200 * 6 + 2 * 20 wide, 40 +
    // 3 * 148 + 20 high. A length of 0 still gets one row.
    Sheet(float length, const std::string& title)
        : rows_(std::max(1, static_cast<int>(std::ceil(length / rowLength)))),
          canvas_(std::make_unique<Canvas>(
              static_cast<int>(rowLength * pixelsPerUnit + 2 * margin),
              static_cast<int>(titleSpace + rows_ * RowPixels() + margin), background)) {
        canvas_->Text(margin, 26, title, 18, ink);
        for (int row = 0; row < rows_; ++row) DrawRowFrame(row);
    }

    // A box in level units, drawn in every row it reaches, clipped to the rows' height.
    void Box(float z0, float z1, float y0, float y1, Rgb color, float alpha = 1) {
        y0 = std::clamp(y0, rowBottom, rowTop);
        y1 = std::clamp(y1, rowBottom, rowTop);
        for (int row = 0; row < rows_; ++row) {
            // A box from 190 to 210 is drawn as 190 to 200 in the first row and 200 to 210 in the
            // second; rows it does not reach get from >= to and are skipped.
            float from = std::max(z0, row * rowLength), to = std::min(z1, (row + 1) * rowLength);
            if (from >= to)
                continue;
            canvas_->FillRect(X(from, row), Y(y0, row), X(to, row), Y(y1, row), color, alpha);
        }
    }

    // A label above the row where `z` lies; neighbours alternate between two lines.
    void Label(float z, const std::string& text, Rgb color) {
        int row = RowOf(z);
        // The count runs over the whole sheet, not per row, and shifts every second label down by
        // 13 pixels so that close neighbours do not overprint.
        float line = (labels_++ % 2) * (labelPixels + 2);
        canvas_->Text(X(z, row) - 2, RowY(row) + labelPixels + line, text, labelPixels, color);
        canvas_->Line(X(z, row), RowY(row) + labelPixels + line + 3, X(z, row), Y(rowTop, row),
                      color, 1);
    }

    std::unique_ptr<Canvas> Take() { return std::move(canvas_); }

private:
    static float RowPixels() { return labelSpace + (rowTop - rowBottom) * pixelsPerUnit + 16; }
    float RowY(int row) const { return titleSpace + row * RowPixels(); }
    int RowOf(float z) const {
        // A z at the very end, such as 400 on a sheet of two rows, would floor to row 2; the clamp
        // keeps it in the last row, and a negative z in the first.
        return std::clamp(static_cast<int>(std::floor(z / rowLength)), 0, rows_ - 1);
    }
    float X(float z, int row) const { return margin + (z - row * rowLength) * pixelsPerUnit; }
    // Pixels grow downward while level heights grow upward: y 15 lies 30 pixels below RowY and y 0
    // lies 120 below it.
    float Y(float y, int row) const {
        return RowY(row) + labelSpace + (rowTop - y) * pixelsPerUnit;
    }

    void DrawRowFrame(int row) {
        canvas_->FillRect(X(row * rowLength, row), Y(-1.5f, row), X((row + 1) * rowLength, row),
                          Y(rowBottom, row), trapColor);
        // Multiples of 10 are exact in float, so the test of fmod against 0 is reliable. The mark
        // at a row's end appears again as the first of the next row.
        for (float z = row * rowLength; z <= (row + 1) * rowLength; z += 10) {
            bool major = std::fmod(z, 50.0f) == 0;
            canvas_->Line(X(z, row), Y(rowBottom, row), X(z, row),
                          Y(rowBottom, row) + (major ? 6 : 3), ink);
            if (major)
                canvas_->Text(X(z, row) + 2, Y(rowBottom, row) + 13, Number(z), 10, ink);
        }
    }

    // Must stay declared before canvas_: members are initialised in this order, and the canvas
    // height is worked out from the row count.
    int rows_;
    std::unique_ptr<Canvas> canvas_;
    int labels_ = 0;
};

void DrawEnding(Sheet& sheet, float z) {
    sheet.Box(z, z + endingLength, -1, 0, endColor);
    for (int multiplier = 1; multiplier <= 5; ++multiplier) {
        // The five blocks start at z + 6, 8, 10, 12 and 14, each 2 long, so the last ends at z +
        // 16, within endingLength.
        float front = z + 6 + (multiplier - 1) * 2;
        // Heights are 3, 6, 9 and 12; the fifth, at 60, is cut by Box to the row's 15.
        float top = multiplier == 5 ? 60 : multiplier * 3.0f;
        uint8_t shade = static_cast<uint8_t>(90 + 30 * multiplier);
        sheet.Box(front, front + 2, 0, top, {shade, 120, 200});
    }
    sheet.Label(z, "End x1-x5", ink);
}

// A nonzero lift draws the obstacle faintly where its move takes it: at y 0, height 2 and lift 3
// it covers 3 to 5.
void DrawObstacle(Sheet& sheet, const SerializableLevelItem& item, Rgb body, float lift) {
    const SerializableTransform& t = item.transform;
    float z0 = t.z - t.zScale / 2, z1 = t.z + t.zScale / 2;
    float bottom = t.y + lift, top = t.y + lift + t.yScale;
    float alpha = lift == 0 ? 1 : 0.35f;
    sheet.Box(z0, z1, bottom, top, body, alpha);
    // The cap takes the top 0.4 units, or the whole height of a lower obstacle, so it does not
    // reach below the bottom.
    if (!item.noCap)
        sheet.Box(z0, z1, top - std::min(0.4f, t.yScale), top, capColor, alpha);
}

void DrawItem(Sheet& sheet, const SerializableLevelItem& item) {
    const SerializableTransform& t = item.transform;
    const std::string& type = item.itemType;
    float z0 = t.z - t.zScale / 2, z1 = t.z + t.zScale / 2;
    if (type == ItemTypes::Floor) {
        // Here t.y is the top surface, so the box goes down from it; the other scaled items go up
        // from t.y.
        sheet.Box(z0, z1, t.y - t.yScale, t.y, floorColor);
    } else if (type == ItemTypes::Ceiling) {
        sheet.Box(z0, z1, t.y, t.y + t.yScale, ceilingColor);
        sheet.Label(z0, "Ceiling " + Number(t.y), ceilingColor);
    } else if (type == ItemTypes::Obstacle) {
        DrawObstacle(sheet, item, bodyColor, 0);
        sheet.Label(z0, "Obstacle " + Number(t.yScale), ink);
    } else if (type == ItemTypes::MobileObstacle) {
        DrawObstacle(sheet, item, mobileColor, 0);
        if (item.disposition != 0)
            DrawObstacle(sheet, item, mobileColor, item.disposition);
        // Number writes its own minus sign, so just the plus is added: 3 gives "+3", -2 gives
        // "-2".
        std::string move = (item.disposition >= 0 ? "+" : "") + Number(item.disposition);
        sheet.Label(z0, "Mobile " + Number(t.yScale) + " " + move, mobileColor);
    } else if (type == ItemTypes::PrismEnemy) {
        sheet.Box(t.z - 0.4f * t.zScale, t.z + 0.4f * t.zScale, t.y, t.y + 0.9f * t.yScale,
                  prismColor);
        sheet.Label(t.z, "Prism", prismColor);
    } else if (type == ItemTypes::Villain) {
        sheet.Box(t.z - 0.5f, t.z + 0.5f, t.y, t.y + 1, villainColor);
        // Turned round, its detector lies toward the oncoming Boy.
        float facing = std::abs(std::fmod(t.yRotation, 360.0f)) == 180 ? -1 : 1;
        // With boyDistance 20, a villain at z 100 turned by 180 degrees gets its strip around 80,
        // an unturned one around 120.
        float detector = t.z + facing * item.boyDistance;
        sheet.Box(detector - 0.5f, detector + 0.5f, 0, rowTop, warningColor, 0.25f);
        sheet.Label(t.z, "Villain " + Number(item.speed) + "/s", villainColor);
    } else if (type == ItemTypes::SpeedPortal) {
        sheet.Box(t.z - 0.5f, t.z + 0.5f, t.y, t.y + 13, portalColor, 0.6f);
        sheet.Label(t.z, "Speed portal", portalColor);
    } else if (type == ItemTypes::CheckPoint) {
        sheet.Box(t.z - 0.5f, t.z + 0.5f, t.y - 6.5f, t.y + 6.5f, checkPointColor, 0.5f);
        sheet.Label(t.z, "Checkpoint", checkPointColor);
    } else if (type == ItemTypes::PercentageSign) {
        sheet.Box(t.z - 0.15f, t.z + 0.15f, t.y, t.y + 1, signColor);
        sheet.Label(t.z, "%", signColor);
    } else if (type == ItemTypes::LevelEnder) {
        DrawEnding(sheet, t.z);
    }
}

}  // namespace

std::unique_ptr<Canvas> LevelPreview::Draw(const LevelData& level, const std::string& title) {
    float end = 0;
    for (const SerializableLevelItem& item : level.items) {
        // transform.z is the middle of an item, so its far end is half its length further on. The
        // ender is measured by endingLength instead, or its blocks could fall beyond the last row.
        float reach = item.transform.z + item.transform.zScale / 2;
        if (item.itemType == ItemTypes::LevelEnder)
            reach = item.transform.z + endingLength;
        end = std::max(end, reach);
    }
    Sheet sheet(end, title);
    for (const SerializableLevelItem& item : level.items) DrawItem(sheet, item);
    return sheet.Take();
}

// A surface that draws nothing and keeps a log of every call, for tests of the drawings.
#pragma once

#include <string>
#include <vector>

#include "surface/surface.h"

namespace zarkelon {

enum class CallKind {
    SelectPen,
    SelectBrush,
    Rectangle,
    Ellipse,
    Polygon,
    MoveTo,
    LineTo,
    TextOut,
    SetTextColor,
    SetTextAlign,
    SetBkMode,
    SetViewportOrigin,
    DrawPicture,
};

// True for the calls that put something on the device (shapes, lines, text, pictures).
bool IsDrawingCall(CallKind kind);

// One call as received. args holds the integer arguments in order (a polygon's points as
// x0, y0, x1, y1, ...; a picture's x, y, w, h); text holds TextOut's text. The state fields
// are the surface's state right after the call: for a drawing call, what it was drawn with.
struct RecordedCall {
    CallKind kind{};
    std::vector<int> args;
    std::string text;
    Pen pen;
    Brush brush;
    Rgb textColour;
    TextAlign align = TextAlign::LeftTop;
    BkMode bkMode = BkMode::Opaque;
    Point origin;
};

// The recording surface's stand-in for a font, so that what a page cuts to its cells is the
// same on every machine: a capital letter (A–Z, А–Я, Ё) is `capitalWidth` units wide, every other
// character (a UTF-8 code point) `characterWidth`, and every text `lineHeight` high. The
// defaults are about the page's 9-point font on a 96-dpi screen, where a unit is a pixel; a test
// on a finer device gives its own.
struct TextEstimate {
    int characterWidth = 7;
    int capitalWidth = 10;
    int lineHeight = 15;
};

class RecordingSurface final : public Surface {
public:
    explicit RecordingSurface(TextEstimate estimate = {}) : estimate_(estimate) {}

    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const Point> points) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, std::string_view text) override;
    TextExtent MeasureText(std::string_view text) const override;
    Rgb SetTextColor(Rgb colour) override;
    TextAlign SetTextAlign(TextAlign align) override;
    BkMode SetBkMode(BkMode mode) override;
    Point SetViewportOrigin(int x, int y) override;
    void DrawPicture(int x, int y, int w, int h, const PictureView& picture) override;

    const std::vector<RecordedCall>& Calls() const { return calls_; }
    // Only the drawing calls, in order.
    std::vector<RecordedCall> DrawingCalls() const;

    // The current state, as a fresh surface starts with it.
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }
    Rgb CurrentTextColour() const { return textColour_; }
    TextAlign CurrentAlign() const { return align_; }
    BkMode CurrentBkMode() const { return bkMode_; }

private:
    void Record(CallKind kind, std::vector<int> args, std::string text = {});

    TextEstimate estimate_;
    std::vector<RecordedCall> calls_;
    Pen pen_;
    Brush brush_;
    Rgb textColour_ = kBlack;
    TextAlign align_ = TextAlign::LeftTop;
    BkMode bkMode_ = BkMode::Opaque;
    Point origin_;
};

}  // namespace zarkelon

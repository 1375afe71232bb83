// The numbers the table keeps for figures, styles and pointers, read into the sheet's own words.

#include "sheet/layout/layoutrow.h"

#include <QtGlobal>

namespace tarnim {
namespace {

// Stops the process through qFatal, naming the kind of code and its number; being marked noreturn
// lets each converter below end on this call without a return statement.
[[noreturn]] void failCode(const char *what, int code)
{
    qFatal("tarnim: the table gives %s %d, which means nothing", what, code);
}

} // namespace

// Accepts only shape codes 0, 2, 3 and 4. Code 1, like any other unlisted number, falls through to
// failCode, so toFigure(1) ends the program instead of returning a figure.
Figure toFigure(int shape)
{
    switch (shape) {
    case 0:
        return Figure::Rectangle;
    case 2:
        return Figure::Oval;
    case 3:
        return Figure::Circle;
    case 4:
        return Figure::RoundedRectangle;
    }
    failCode("the shape", shape);
}

FillStyle toFillStyle(int fillStyle)
{
    switch (fillStyle) {
    case 0:
        return FillStyle::Solid;
    case 1:
        return FillStyle::Transparent;
    }
    failCode("the fill style", fillStyle);
}

BorderStyle toBorderStyle(int style)
{
    switch (style) {
    case 0:
        return BorderStyle::None;
    case 1:
        return BorderStyle::Solid;
    }
    failCode("the border style", style);
}

BackStyle toBackStyle(int backStyle)
{
    switch (backStyle) {
    case 0:
        return BackStyle::Transparent;
    case 1:
        return BackStyle::Opaque;
    }
    failCode("the back style", backStyle);
}

// Only 0 and 99 are mapped, so every number between them, such as 1, is fatal.
MousePointer toMousePointer(int code)
{
    switch (code) {
    case 0:
        return MousePointer::Default;
    case 99:
        return MousePointer::Custom;
    }
    failCode("the mouse pointer", code);
}

} // namespace tarnim

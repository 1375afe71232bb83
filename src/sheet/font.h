#pragma once

#include <QString>

namespace tarnim {

/// The font of a label, as its row gives it.
struct Font {
    float points = 0; ///< 0: the label has no font of its own (it is never drawn).
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    QString face;
    int weight = 700;
    int charset = 128;
};

} // namespace tarnim

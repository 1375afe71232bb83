#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace tarnim {

struct Font;

/// Makes "ＭＳ Ｐゴシック" resolve to an installed proportional Japanese Gothic. Call once,
/// after the application object exists and before any label is laid out.
void installFontSubstitutes();
/// Whether a font that can draw the captions is installed.
bool japaneseFontAvailable();

/// The QFont for a label font: bold, pixel size = points × 4 / 3 (96 dots per inch), full hinting,
/// drawn `stretch` percent as wide as the face's own letters.
QFont toQFont(const Font &font, int stretch = 100);

/// True for characters that take a full cell: kana, kanji, full-width forms and punctuation.
bool isFullWidth(QChar c);

/// Breaks `text` into lines no wider than `width` pixels. A line may break before or after any
/// full-width character and at a space; a run of half-width characters is never split, no line
/// begins with a closing mark and none ends with an opening one, spaces between or not. A piece
/// wider than the whole line stands alone on its line.
QStringList breakLines(const QString &text, const QFont &font, int width);

/// A caption laid out for its label: its lines, one font size apart.
class TextLayout {
public:
    /// `width` in pixels, or a negative width for one line as wide as the caption.
    TextLayout(const QString &caption, const Font &font, int width, int stretch = 100);

    const QFont &font() const { return m_font; }
    const QStringList &lines() const { return m_lines; }
    int pitch() const { return m_pitch; }       ///< Line height in pixels: the font size.
    int baseline() const { return m_baseline; } ///< From a line's top to its baseline.
    int width() const { return m_width; }       ///< The widest line, in whole pixels.

private:
    QFont m_font;
    QStringList m_lines;
    int m_pitch = 0;
    int m_baseline = 0;
    int m_width = 0;
};

} // namespace tarnim

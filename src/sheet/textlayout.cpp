#include "sheet/textlayout.h"

#include "sheet/font.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cmath>

namespace tarnim {
namespace {

/// The face every label asks for: the table's caption sizes are measured for it.
const QString kSheetFace = QStringLiteral("ＭＳ Ｐゴシック");
/// Faces that stand in for it where it is not installed, best first. IPA P Gothic has
/// proportional kana like it, so the stored sizes of the captions come out nearly to the pixel.
const QStringList kSubstitutes = {
    QStringLiteral("MS PGothic"),
    QStringLiteral("IPAPGothic"),
    QStringLiteral("IPA P Gothic"),
    QStringLiteral("VL PGothic"),
    QStringLiteral("Noto Sans CJK JP"),
};

/// Marks that may not begin a line: closing brackets and quotes, stops, commas and the middle
/// dot, in their full-width and half-width forms.
const QString kClosingMarks = QStringLiteral("。、，．）」』】］〕｝〉》・：；？！｡｣､･,.)]}:;?!");
/// Marks that may not end a line: opening brackets and quotes.
const QString kOpeningMarks = QStringLiteral("（「『【［〔｛〈《｢([{");

} // namespace

void installFontSubstitutes()
{
    QFont::insertSubstitutions(kSheetFace, kSubstitutes);
}

bool japaneseFontAvailable()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &face : kSubstitutes) {
        if (families.contains(face, Qt::CaseInsensitive))
            return true;
    }
    return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty();
}

QFont toQFont(const Font &font, int stretch)
{
    QFont qfont;
    qfont.setFamilies(QStringList { font.face.isEmpty() ? kSheetFace : font.face } + kSubstitutes);
    qfont.setPixelSize(int(std::lround(font.points * 4.0 / 3.0)));
    qfont.setWeight(QFont::Weight(font.weight));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    qfont.setHintingPreference(QFont::PreferFullHinting);
    qfont.setKerning(false);
    if (stretch != 100)
        qfont.setStretch(stretch);
    return qfont;
}

bool isFullWidth(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x1100)
        return false;
    if (u >= 0xFF61 && u <= 0xFFDC) // half-width katakana and Hangul
        return false;
    return true;
}

QStringList breakLines(const QString &text, const QFont &font, int width)
{
    // Cut the text into pieces between which a line may break: every full-width character is a
    // piece of its own, a run of half-width characters is one piece, and a space ends a run and
    // is kept at the end of its piece, also where it stands alone. A closing mark stays with what
    // it closes and an opening mark with what it opens, spaces between them or not: where the
    // line is full, the piece before a closing mark (a character, or a whole half-width run) goes
    // down with it.
    QStringList pieces;
    auto add = [&pieces](const QString &piece) {
        const QString before = pieces.isEmpty() ? QString() : pieces.back().trimmed();
        const bool opens = !before.isEmpty() && kOpeningMarks.contains(before.back());
        if (!pieces.isEmpty() && (piece.trimmed().isEmpty() || kClosingMarks.contains(piece.front()) || opens))
            pieces.back() += piece;
        else
            pieces << piece;
    };
    QString run;
    for (QChar c : text) {
        if (isFullWidth(c)) {
            if (!run.isEmpty())
                add(run);
            run.clear();
            add(QString(c));
        } else {
            run += c;
            if (c == QLatin1Char(' ')) {
                add(run);
                run.clear();
            }
        }
    }
    if (!run.isEmpty())
        add(run);

    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (const QString &piece : pieces) {
        const QString candidate = line + piece;
        if (line.isEmpty() || metrics.horizontalAdvance(candidate.trimmed()) <= width) {
            line = candidate;
        } else {
            lines << line.trimmed();
            line = piece.trimmed().isEmpty() ? QString() : piece;
        }
    }
    if (!line.isEmpty())
        lines << line.trimmed();
    return lines;
}

TextLayout::TextLayout(const QString &caption, const Font &font, int width, int stretch)
    : m_font(toQFont(font, stretch))
    , m_pitch(m_font.pixelSize())
{
    const QFontMetricsF metrics(m_font);
    // NOTE: Lines are one font size apart, not the font's own line spacing (about 1.45 em for a
    // Japanese face), so the baseline sits at the ascent scaled to make ascent + descent one em.
    m_baseline = int(std::lround(m_pitch * metrics.ascent() / (metrics.ascent() + metrics.descent())));
    m_lines = width < 0 ? QStringList { caption } : breakLines(caption, m_font, width);
    qreal widest = 0;
    for (const QString &line : m_lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    m_width = int(std::ceil(widest));
}

} // namespace tarnim
